/*
 * Checks that FillIn puts numbered values into the places %1, %2 and so on of a text, in a single
 * pass. Each row of one table gives a text, its values and the expected result.
 */
#include "text/fill_in.h"

#include <gtest/gtest.h>

namespace pelrax {
namespace {

// The values member only points at its array. Copies made by ValuesIn share it, so rows belong in
// a static table such as kCases.
struct FillInCase {
  const char* name;
  const char* text;
  std::initializer_list<std::string_view> values;
  const char* expected;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the struct's namespace.
void PrintTo(const FillInCase& test, std::ostream* out) {
  *out << test.name;
}

const FillInCase kCases[] = {
    {"EachPlaceTakesItsValue",
     "Tabellen %1 er flyttet til %2.",
     {"a.sqlite", "b"},
     "Tabellen a.sqlite er flyttet til b."},
    {"APlaceTwice", "%1 og %1", {"x"}, "x og x"},
    // A folder may be named so: its name is not read for places again.
    {"AValueWithAPlaceInIt",
     "Mappen %1, fil %2",
     {R"(C:\Kasse %2)", "f"},
     R"(Mappen C:\Kasse %2, fil f)"},
    {"APlaceWithoutAValueStays", "%1 og %3", {"x"}, "x og %3"},
    {"APercentThatIsNoPlace", "100 % og %", {"x"}, "100 % og %"},
};

class FillInTest : public ::testing::TestWithParam<FillInCase> {};

TEST_P(FillInTest, PutsTheValuesInTheirPlacesOnce) {
  EXPECT_EQ(FillIn(GetParam().text, GetParam().values), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Text, FillInTest, ::testing::ValuesIn(kCases),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace pelrax
