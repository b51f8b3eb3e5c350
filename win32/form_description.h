#pragma once

#include <array>
#include <string_view>

namespace vintrel::form_description {

// The main window as designed, in pixels at 96 pixels per inch. The window is
// built from these; its code holds no position, size or text of its own. The
// parameter table's captions and lines are the table's defaults (calc/).

struct Bounds {
    int left;
    int top;
    int width;
    int height;
};

inline constexpr std::wstring_view kCaption = L"Vintrel by Kelo";
inline constexpr int kLeft = 244;
inline constexpr int kTop = 107;
inline constexpr int kClientWidth = 436;
inline constexpr int kClientHeight = 574;

inline constexpr std::wstring_view kFontName = L"MS Sans Serif";
inline constexpr int kFontHeight = 11;  // 8 points
inline constexpr int kPixelsPerInch = 96;
inline constexpr int kTextHeight = 13;

// The controls, in tab order.
inline constexpr Bounds kButton1 = {8, 528, 121, 41};
inline constexpr Bounds kGdtValues = {0, 336, 433, 185};
inline constexpr Bounds kMemo1 = {0, 0, 433, 321};

inline constexpr std::wstring_view kButton1Caption = L"Считать";

inline constexpr int kKeyColumnWidth = 287;
inline constexpr int kValueColumnWidth = 140;
inline constexpr int kRowHeight = 18;

// The help text, line by line; line 21 ends with a blank.
inline constexpr std::array<std::wstring_view, 26> kHelpLines = {
    L"Рабочая частота - минимально возможная частгота, на которой будет",
    L"работать трансформатор.",
    L"",
    L"Сечение магнитопровода может быть найдено в даташите",
    L"на магнитопровод. Если даташита нет - измерьте )",
    L"",
    L"Амплитуда магнитного поля может быть найдена в даташите",
    L"материала из которого сделан ГДТ. Если даташите нет, пишите 0.25",
    L"все ферриты нормально выдерживают такое поле.",
    L"",
    L"Напряжение питания - максимальное напряжение между",
    L"концами обмотки. Для моста (правляющего ГДТ) = напряжению",
    L"питания, для полумоста - 0.5* напряжения питания.",
    L"",
    L"К. заполнения - способ учесть dead-time. расчитывается так",
    L"(время дед-дайма+длительность периода)/(2*длительность периода),",
    L"не может быть больше 0.5",
    L"",
    L"Количество витков - сколько витков стоит намотать. Округлять до целого числа",
    L"в большую сторону. Желательно, чтобы количество витков получилось как можно",
    L"ближе к целому числу. Чем меньше витков, тем лучше параметры ",
    L"трансформатора,",
    L"однако не следует делать их количество меньше 3",
    L"",
    L"",
    L"",
};

}  // namespace vintrel::form_description
