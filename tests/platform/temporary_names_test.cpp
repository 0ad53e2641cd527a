// The names that the clean-up before a save takes for its own: only those
// that this system's saves make, never a person's copy beside the setup file.
#include "platform/temporary_names.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace pelrax {
namespace {

#ifdef _WIN32
constexpr bool kWindows = true;
#else
constexpr bool kWindows = false;
#endif

struct NameCase {
  const char* name;
  const char* fileName;
  bool matches;
  friend void PrintTo(const NameCase& c, std::ostream* os) { *os << c.name; }
};

class TemporaryNameTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(TemporaryNameTest, MatchesOnlyTheNamesThisSystemsSavesMake) {
  EXPECT_EQ(platform::IsTemporaryNameOf("PELRAX_INTG.json", GetParam().fileName),
            GetParam().matches)
      << GetParam().fileName;
}

const NameCase kNameCases[] = {
    // What the saves make: the Windows and the POSIX temporary file, and
    // the backup's copy before its rename, on both systems.
    NameCase{"WindowsTemporaryFile", "PELRAX_INTG.json.saving-4711-123456789-0.tmp", kWindows},
    NameCase{"WindowsTemporaryFileLaterAttempt", "PELRAX_INTG.json.saving-4711-123456789-12.tmp",
             kWindows},
    NameCase{"PosixTemporaryFile", "PELRAX_INTG.json.saving-a1B2c3.tmp", !kWindows},
    NameCase{"PosixTemporaryFileOfDigits", "PELRAX_INTG.json.saving-123456.tmp", !kWindows},
    NameCase{"BackupsCopy", "PELRAX_INTG.json.bak.new", true},
    // A person's copies, another letter case, the backup and the setup file.
    NameCase{"CopyNamedOld", "PELRAX_INTG.json.gammel.tmp", false},
    NameCase{"CopyNamedBackup", "PELRAX_INTG.json.backup.tmp", false},
    NameCase{"CopyOfSixDigits", "PELRAX_INTG.json.123456.tmp", false},
    NameCase{"CopyWithADate", "PELRAX_INTG.json.2024-12-13.tmp", false},
    NameCase{"CopyWithAYearAndAWord", "PELRAX_INTG.json.2024-gammel.tmp", false},
    NameCase{"WindowsFormWithoutItsStart", "PELRAX_INTG.json.4711-123456789-0.tmp", false},
    NameCase{"SuffixInCapitals", "PELRAX_INTG.json.saving-4711-123456789-0.TMP", false},
    NameCase{"StartInCapitals", "PELRAX_INTG.json.SAVING-a1B2c3.tmp", false},
    NameCase{"TargetInSmallLetters", "pelrax_intg.json.saving-a1B2c3.tmp", false},
    NameCase{"BackupsCopyInCapitals", "PELRAX_INTG.json.BAK.NEW", false},
    NameCase{"Backup", "PELRAX_INTG.json.bak", false},
    NameCase{"SetupFile", "PELRAX_INTG.json", false},
    NameCase{"KeptNewContent", "PELRAX_INTG.json.new", false},
    NameCase{"CopyOfTheBackupsCopy", "PELRAX_INTG.json.bak.new.gammel", false},
    NameCase{"AnotherFilesBackupsCopy", "PELRAX_JSON.db.bak.new", false},
    NameCase{"AnotherFilesTemporaryFile", "PELRAX_JSON.db.saving-a1B2c3.tmp", false},
    NameCase{"NoMark", "PELRAX_INTG.json..tmp", false},
};

INSTANTIATE_TEST_SUITE_P(Names, TemporaryNameTest, ::testing::ValuesIn(kNameCases),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace pelrax
