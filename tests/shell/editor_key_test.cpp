#include <gtest/gtest.h>

#include <string_view>

#include "shell/editor_key.h"

namespace vintrel {
namespace {

TEST(EditorKeys, EachCodeNamesItsKeyAndAnyOtherIsTyping)
{
    constexpr EditorKeyCodes kCodes = {10, 11, 12, 13, 14, 15, 16};
    const std::pair<int, EditorKey> cases[] = {
        {10, EditorKey::Up},       {11, EditorKey::Down},   {12, EditorKey::PageUp},
        {13, EditorKey::PageDown}, {14, EditorKey::Escape}, {15, EditorKey::Insert},
        {16, EditorKey::Delete},   {17, EditorKey::Other},  {0, EditorKey::Other},
    };
    for (const auto& [code, key] : cases) {
        EXPECT_EQ(EditorKeyOf(code, kCodes), key) << "code " << code;
    }
}

// The page gives its keys by name, as KeyboardEvent.key has them.
TEST(EditorKeys, NamedKeysMapWholeNamesOnly)
{
    constexpr BasicEditorKeyCodes<std::string_view> kNames = {"ArrowUp", "ArrowDown", "PageUp", "PageDown",
                                                              "Escape",  "Insert",    "Delete"};
    const std::pair<std::string_view, EditorKey> cases[] = {
        {"ArrowUp", EditorKey::Up},  {"PageDown", EditorKey::PageDown}, {"Delete", EditorKey::Delete},
        {"Arrow", EditorKey::Other}, {"ArrowUpX", EditorKey::Other},    {"arrowup", EditorKey::Other},
        {"", EditorKey::Other},      {"a", EditorKey::Other},
    };
    for (const auto& [name, key] : cases) {
        EXPECT_EQ(EditorKeyOf(name, kNames), key) << "name \"" << name << "\"";
    }
}

}  // namespace
}  // namespace vintrel
