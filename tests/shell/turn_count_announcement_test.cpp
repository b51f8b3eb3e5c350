#include <gtest/gtest.h>

#include "calc/turn_count.h"
#include "form/form_table.h"
#include "shell/turn_count_announcement.h"

namespace vintrel {
namespace {

TEST(TurnCountAnnouncement, SaysTheTurnCountRowsKeyAndValueAsTheyStand)
{
    ParameterTable table = form_table::Table();
    EXPECT_EQ(TurnCountAnnouncement(table), "Количество витков: предстоит посчитать");
    CalculateTurnCount(table);
    EXPECT_EQ(TurnCountAnnouncement(table), "Количество витков: 3.92156862745098");

    ParameterTable::Lines lines = table.Strings();
    lines[5] = "N=витки";
    table.SetStrings(lines);
    EXPECT_EQ(TurnCountAnnouncement(table), "N: витки");
}

}  // namespace
}  // namespace vintrel
