// The setup file on a real till: another program holding it while a save or
// a load runs, a save killed at any point, and a folder whose path passes
// 260 characters. The other program is hold_file.exe or
// save_until_killed.exe, beside this test.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "commands/commands.h"
#include "commands/outcome_notices.h"
#include "commands/setup_file_values.h"
#include "history/setup_history.h"
#include "kill_contents.h"
#include "platform/file_error.h"
#include "platform/file_replace.h"
#include "platform/file_system.h"
#include "platform/program_folder.h"
#include "platform/shared_read_file.h"
#include "platform/system_error_text.h"
#include "platform/windows_api.h"

// After windows.h, which they need.
#include <aclapi.h>
#include <sddl.h>
#include "setupfile/setup_file_error.h"
#include "setupfile/setup_file_replace.h"
#include "setupfile/setup_file_writer.h"
#include "store/field_database_setup.h"
#include "store/store_error.h"
#include "support/file_bytes.h"
#include "support/fixed_clock.h"
#include "support/killed_run.h"
#include "support/leftover_files.h"
#include "support/recording_dialogs.h"
#include "support/scratch_folder.h"
#include "support/table_builder.h"
#include "text/danish_texts.h"
#include "text/fill_in.h"
#include "windows_documented_calls.h"

namespace pelrax {
namespace {

using testing::FolderListing;
using testing::ReadBytes;
using testing::WriteBytes;

// A helper program of this test, killed when the test is done with it.
class HelperProgram {
 public:
  // Starts program with arguments and waits until it signals its event.
  HelperProgram(const wchar_t* program, const std::wstring& arguments) {
    static int counter = 0;
    const std::wstring event = L"Local\\pelrax-test-" + std::to_wstring(GetCurrentProcessId()) +
                               L"-" + std::to_wstring(++counter);
    signal_ = CreateEventW(nullptr, TRUE, FALSE, event.c_str());
    std::wstring commandLine =
        L"\"" + (platform::ProgramFolder() / program).native() + L"\" " + arguments + L" " + event;
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &process)) {
      ADD_FAILURE() << "cannot start the helper program, error " << GetLastError();
      return;
    }
    CloseHandle(process.hThread);
    process_ = process.hProcess;
    const HANDLE either[] = {signal_, process_};
    signalled_ = WaitForMultipleObjects(2, either, FALSE, 20000) == WAIT_OBJECT_0;
  }
  ~HelperProgram() {
    Kill();
    if (process_ != nullptr) CloseHandle(process_);
    CloseHandle(signal_);
  }
  HelperProgram(const HelperProgram&) = delete;
  HelperProgram& operator=(const HelperProgram&) = delete;

  bool Signalled() const { return signalled_; }

  void Kill() {
    if (process_ == nullptr) return;
    TerminateProcess(process_, 9);
    WaitForSingleObject(process_, INFINITE);
  }

  // Waits for the program to end by itself.
  void Join() {
    if (process_ != nullptr) WaitForSingleObject(process_, INFINITE);
  }

 private:
  HANDLE signal_ = nullptr;
  HANDLE process_ = nullptr;
  bool signalled_ = false;
};

std::wstring Quoted(const std::filesystem::path& path) {
  return L"\"" + path.native() + L"\"";
}

// Another program holds the file open for milliseconds, sharing it for
// reading only ("read") or not at all ("none").
std::unique_ptr<HelperProgram> HoldFile(const std::filesystem::path& path, const wchar_t* share,
                                        int milliseconds) {
  auto holder = std::make_unique<HelperProgram>(
      L"hold_file.exe", Quoted(path) + L" " + share + L" " + std::to_wstring(milliseconds));
  EXPECT_TRUE(holder->Signalled()) << "the holding program did not open the file";
  return holder;
}

std::string ReadAll(platform::SharedReadFile& file) {
  std::string bytes;
  char block[4096];
  while (const std::size_t done = file.Read(block, sizeof block)) bytes.append(block, done);
  return bytes;
}

class WindowsLockTest : public ::testing::Test {
 protected:
  void SetUp() override { WriteBytes(Target(), "old\r\n"); }
  std::filesystem::path Target() const { return folder.path() / "PELRAX_INTG.json"; }
  std::filesystem::path Backup() const { return folder.path() / "PELRAX_INTG.json.bak"; }
  testing::ScratchFolder folder;
};

TEST_F(WindowsLockTest, ASaveWaitsOutAHoldOfHalfASecond) {
  const auto holder = HoldFile(Target(), L"read", 500);
  platform::ReplaceFileContent(Target(), "new\r\n");
  EXPECT_EQ(ReadBytes(Target()), "new\r\n");
  EXPECT_EQ(ReadBytes(Backup()), "old\r\n");
  holder->Join();
  EXPECT_EQ(FolderListing(folder.path()),
            (std::set<std::string>{"PELRAX_INTG.json", "PELRAX_INTG.json.bak"}));
}

TEST_F(WindowsLockTest, ASaveHeldOffThroughoutFailsWithTheSystemsTextAndKeepsTheOldFiles) {
  WriteBytes(Backup(), "older\r\n");
  {
    const auto holder = HoldFile(Target(), L"read", 30000);
    try {
      platform::ReplaceFileContent(Target(), "new\r\n");
      ADD_FAILURE() << "the save did not fail";
    } catch (const platform::FileError& error) {
      // Windows says either, depending on the call that meets the lock.
      EXPECT_TRUE(error.Code() == ERROR_SHARING_VIOLATION || error.Code() == ERROR_ACCESS_DENIED)
          << error.Code();
      EXPECT_EQ(std::string(error.what()), platform::SystemErrorText(error.Code()));
    }
    EXPECT_EQ(ReadBytes(Target()), "old\r\n");
    EXPECT_EQ(ReadBytes(Backup()), "older\r\n");
    EXPECT_EQ(FolderListing(folder.path()),
              (std::set<std::string>{"PELRAX_INTG.json", "PELRAX_INTG.json.bak"}));
  }
  // Once the other program lets go, the next save writes the file.
  platform::ReplaceFileContent(Target(), "new\r\n");
  EXPECT_EQ(ReadBytes(Target()), "new\r\n");
}

// The setup file's own error, the one the window's box and the console's line
// show, keeps the system's text and the path and then says what to do.
TEST_F(WindowsLockTest, ASetupFileHeldOffThroughoutSaysWhatToDoAndKeepsTheOldFile) {
  const auto holder = HoldFile(Target(), L"none", 5000);
  try {
    ReplaceSetupFile(Target(), "new\r\n");
    ADD_FAILURE() << "the save did not fail";
  } catch (const SetupFileError& error) {
    const std::string text = error.what();
    const std::string pathLine = "\r\n[" + PathText(Target()) + "]\r\n";
    EXPECT_NE(text.find(pathLine), std::string::npos) << text;
    EXPECT_TRUE(text.ends_with(pathLine + kSetupFileHeldAdvice)) << text;
  }
  holder->Join();
  EXPECT_EQ(ReadBytes(Target()), "old\r\n");
}

int sharingViolationsLeft = 0;

// A swap that finds the file held for its first few tries.
int HeldForAFewTries(const std::filesystem::path& target, const std::filesystem::path& replacement,
                     const std::filesystem::path& backup, const platform::FileCalls& calls) {
  if (sharingViolationsLeft > 0) {
    --sharingViolationsLeft;
    return ERROR_SHARING_VIOLATION;
  }
  return platform::SystemSwap(target, replacement, backup, calls);
}

TEST_F(WindowsLockTest, ALockThatEveryKindOfBriefHoldReportsIsTriedAgain) {
  sharingViolationsLeft = 4;
  platform::ReplaceFileContent(Target(), "new\r\n", platform::WriteAllToFile, HeldForAFewTries);
  EXPECT_EQ(sharingViolationsLeft, 0);
  EXPECT_EQ(ReadBytes(Target()), "new\r\n");
}

// A file's access list in the system's text form, empty where it cannot be
// read.
std::wstring AccessListOf(const std::filesystem::path& path) {
  PACL list = nullptr;
  PSECURITY_DESCRIPTOR descriptor = nullptr;
  if (GetNamedSecurityInfoW(path.c_str(), SE_FILE_OBJECT, DACL_SECURITY_INFORMATION, nullptr,
                            nullptr, &list, nullptr, &descriptor) != ERROR_SUCCESS) {
    return {};
  }
  wchar_t* text = nullptr;
  std::wstring result;
  if (ConvertSecurityDescriptorToStringSecurityDescriptorW(
          descriptor, SDDL_REVISION_1, DACL_SECURITY_INFORMATION, &text, nullptr)) {
    result = text;
    LocalFree(text);
  }
  LocalFree(descriptor);
  return result;
}

bool SetAccessList(const std::filesystem::path& path, const wchar_t* text) {
  PSECURITY_DESCRIPTOR descriptor = nullptr;
  if (!ConvertStringSecurityDescriptorToSecurityDescriptorW(text, SDDL_REVISION_1, &descriptor,
                                                            nullptr)) {
    return false;
  }
  BOOL present = FALSE;
  BOOL defaulted = FALSE;
  PACL list = nullptr;
  GetSecurityDescriptorDacl(descriptor, &present, &list, &defaulted);
  std::wstring name = path.native();
  const DWORD error = SetNamedSecurityInfoW(
      name.data(), SE_FILE_OBJECT, DACL_SECURITY_INFORMATION | PROTECTED_DACL_SECURITY_INFORMATION,
      nullptr, nullptr, list, nullptr);
  LocalFree(descriptor);
  return error == ERROR_SUCCESS;
}

// A till may give the integration program's account access to the setup
// file alone: the new file keeps the old file's own access list, which the
// rename of a new file would otherwise replace by the folder's.
TEST_F(WindowsLockTest, TheNewFileKeepsTheOldFilesOwnAccessList) {
  const std::wstring ownList = L"D:P(A;;FA;;;SY)(A;;FA;;;BA)(A;;FA;;;WD)(A;;FR;;;BU)";
  const bool set = SetAccessList(Target(), ownList.c_str());
  const std::wstring kept = AccessListOf(Target());
  if (!set || kept != ownList) {
    GTEST_SKIP() << "this system keeps no access list of a file's own: "
                 << (set ? "it reads back " + std::string(kept.begin(), kept.end())
                         : std::string("it cannot be set"));
  }
  EXPECT_EQ(platform::ReplaceFileContent(Target(), "new\r\n"), 0);
  EXPECT_EQ(ReadBytes(Target()), "new\r\n");
  const std::wstring after = AccessListOf(Target());
  EXPECT_TRUE(after == ownList) << std::string(after.begin(), after.end());
}

// The history's copy holds the password as the setup file does: it gets the
// file's own access list, not the wider one the folder hands down.
TEST_F(WindowsLockTest, AGenerationKeepsTheSetupFilesOwnAccessList) {
  const std::wstring ownList = L"D:P(A;;FA;;;SY)(A;;FA;;;BA)(A;;FA;;;OW)";
  const bool set = SetAccessList(Target(), ownList.c_str());
  if (!set || AccessListOf(Target()) != ownList) {
    GTEST_SKIP() << "this system keeps no access list of a file's own";
  }
  GenerationInfo who;
  who.program = "test";
  const KeptGeneration kept =
      KeepGeneration(Target(), "old\r\n", testing::FixedClock::Moment(2027, 1, 3, 14, 0, 0), who);
  ASSERT_FALSE(kept.refusal) << *kept.refusal;
  EXPECT_EQ(ReadBytes(kept.file), "old\r\n");
  for (const std::filesystem::path& file :
       {kept.file, std::filesystem::path(kept.file).replace_extension(L".txt")}) {
    const std::wstring list = AccessListOf(file);
    EXPECT_TRUE(list == ownList) << std::string(list.begin(), list.end());
  }
}

// The reader program opens the new file, sharing it with no one, the moment
// it takes its place, and holds it longer than a load waits.
std::unique_ptr<HelperProgram> holderAfterTheSwap;

int RenameThenHoldTheFile(const std::filesystem::path& from, const std::filesystem::path& to) {
  const int error = platform::MoveOver(from, to);
  if (error == 0 && to.filename() == L"PELRAX_INTG.json" && !holderAfterTheSwap) {
    holderAfterTheSwap = HoldFile(to, L"none", 30000);
  }
  return error;
}

TEST_F(WindowsLockTest, AFileThatCannotBeReadBackIsNoSuccessAndTheNewSetupIsKept) {
  try {
    platform::ReplaceFileContent(Target(), "new\r\n", platform::WriteAllToFile,
                                 platform::SystemSwap,
                                 platform::FileCalls{.move = RenameThenHoldTheFile});
    ADD_FAILURE() << "the save reported success";
  } catch (const platform::InterferedError& error) {
    EXPECT_EQ(error.What(), platform::Interference::kNotReadBack);
    EXPECT_EQ(error.KeptPath(), folder.path() / "PELRAX_INTG.json.new");
  }
  ASSERT_TRUE(holderAfterTheSwap);
  holderAfterTheSwap.reset();
  EXPECT_EQ(ReadBytes(Target()), "new\r\n");
  EXPECT_EQ(ReadBytes(folder.path() / "PELRAX_INTG.json.new"), "new\r\n");
  EXPECT_EQ(ReadBytes(Backup()), "old\r\n");
}

TEST_F(WindowsLockTest, ALoadWaitsOutAnExclusiveHoldOfHalfASecond) {
  const auto holder = HoldFile(Target(), L"none", 500);
  auto file = platform::SharedReadFile::Open(Target());
  ASSERT_TRUE(file) << "the load gave up while the file was held for half a second";
  EXPECT_EQ(ReadAll(*file), "old\r\n");
}

TEST_F(WindowsLockTest, ALoadGivesUpOnAFileHeldLonger) {
  const auto holder = HoldFile(Target(), L"none", 30000);
  const auto start = std::chrono::steady_clock::now();
  EXPECT_FALSE(platform::SharedReadFile::Open(Target()));
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(900));
}

TEST_F(WindowsLockTest, AMissingFileIsNotWaitedFor) {
  EXPECT_FALSE(platform::SharedReadFile::Open(folder.path() / "missing.json"));
}

// The load while another program holds the setup file without sharing it:
// the box says so, not that the file is missing, and the rows keep what
// they had.
TEST_F(WindowsLockTest, ALoadOfAFileHeldLongerSaysThatAnotherProgramHoldsIt) {
  FieldDatabase database;
  OpenFieldDatabase(database, folder.path());
  testing::InsertRows(database, {{"firmanavn", "før"}});
  const auto holder = HoldFile(Target(), L"none", 30000);
  testing::RecordingDialogs notices;
  std::vector<FieldRow> rows = database.ReadRows();
  TakeSetupFileValues(rows, folder.path(), notices);
  database.UpdateRows(rows);
  EXPECT_EQ(notices.Notices(),
            std::vector<std::string>{FillIn(kFileHeldMessage, {kLoadButtonText})});
  EXPECT_EQ(testing::RowsOf(database), (std::vector<testing::KeyValue>{{"firmanavn", "før"}}));
}

// A damaged table whose log a backup or a scan holds: nothing moves, the box
// names the log, and once the other program let go the next start finds
// every row that the log holds.
TEST(WindowsDamagedTableTest, ALogHeldByAnotherProgramKeepsTheTableWithIt) {
  testing::ScratchFolder folder;
  const std::vector<std::string> closedRun = {"firmanavn"};
  const std::vector<std::string> killedRun = {"top", "password"};
  testing::LeaveTableAsAKilledRunLeavesIt(folder.path(), closedRun, killedRun);
  const auto log = testing::TableLogIn(folder.path());
  const std::string logBefore = ReadBytes(log);
  FieldDatabase database;
  database.SetDirectory(folder.path());
  std::string shown;
  {
    const auto holder = HoldFile(log, L"none", 30000);
    shown = ReplaceDamagedFieldDatabase(
        database, StoreError(StoreFailure::kDamaged, "damaged\n(SQLite 11)"), kLoadButtonText);
  }
  bool named = false;
  for (const int refusal : {ERROR_ACCESS_DENIED, ERROR_SHARING_VIOLATION}) {
    named = named ||
            shown == FillIn(kDamagedTableStaysMessage,
                            {PathText(database.FilePath()), PathText(database.DamagedFilePath()),
                             PathText(log), platform::SystemErrorText(refusal)}) +
                         "\n(SQLite 11)";
  }
  EXPECT_TRUE(named) << shown;
  EXPECT_FALSE(database.IsOpen());
  EXPECT_EQ(ReadBytes(log), logBefore);
  EXPECT_FALSE(platform::FileExists(database.DamagedFilePath()));

  OpenFieldDatabase(database, folder.path());
  EXPECT_EQ(testing::KeysOf(database), (std::vector<std::string>{"firmanavn", "top", "password"}));
}

// The start itself finds the table damaged while a backup holds its log,
// sharing it for reading and writing but not for renaming: nothing moves,
// and the box names the log. Once the backup is done, the next start moves
// both aside together.
TEST(WindowsDamagedTableTest, AStartWhileABackupHoldsTheLogMovesNothing) {
  testing::ScratchFolder folder;
  testing::LeaveTableAsAKilledRunLeavesIt(folder.path(), {"firmanavn"}, {"top", "password"});
  const auto table = testing::TableFileIn(folder.path());
  const auto log = testing::TableLogIn(folder.path());
  {
    // The header cut to junk: the file is no database.
    std::string bytes = ReadBytes(table);
    bytes.replace(0, 100, std::string(100, 'z'));
    WriteBytes(table, bytes);
  }
  const std::string logBefore = ReadBytes(log);
  FieldDatabase database;
  database.SetDirectory(folder.path());
  const std::string tableText = PathText(database.FilePath());
  const std::string asideText = PathText(database.DamagedFilePath());
  std::optional<std::string> shown;
  {
    const auto holder = HoldFile(log, L"readwrite", 30000);
    shown = OpenOrReplaceFieldDatabase(database, folder.path(), kLoadButtonText);
  }
  ASSERT_TRUE(shown);
  const std::string firstLine = shown->substr(0, shown->find('\n'));
  bool named = false;
  for (const int refusal : {ERROR_ACCESS_DENIED, ERROR_SHARING_VIOLATION}) {
    named = named ||
            firstLine == FillIn(kDamagedTableStaysMessage, {tableText, asideText, PathText(log),
                                                            platform::SystemErrorText(refusal)});
  }
  EXPECT_TRUE(named) << *shown;
  EXPECT_FALSE(database.IsOpen());
  // SQLite, closing, copies what the log holds into the table's file; the
  // log, which it could not remove, stays as it was beside it.
  EXPECT_EQ(ReadBytes(log), logBefore);
  EXPECT_EQ(FolderListing(folder.path()),
            (std::set<std::string>{"PELRAX_JSON.sqlite", "PELRAX_JSON.sqlite-wal"}));

  shown = OpenOrReplaceFieldDatabase(database, folder.path(), kLoadButtonText);
  ASSERT_TRUE(shown);
  EXPECT_EQ(shown->substr(0, shown->find('\n')),
            FillIn(kDamagedTableReplacedMessage, {tableText, asideText, kLoadButtonText}));
  EXPECT_TRUE(database.IsOpen());
  EXPECT_TRUE(platform::FileExists(database.DamagedFilePath()));
  // No page of the old log found its way into the new table.
  EXPECT_TRUE(testing::KeysOf(database).empty());
}

// A start while another program holds the table's log without sharing it
// for writing: the box names the log and the other program, not a folder.
TEST(WindowsDamagedTableTest, AStartWhileAnotherProgramHoldsTheLogNamesTheLog) {
  testing::ScratchFolder folder;
  testing::LeaveTableAsAKilledRunLeavesIt(folder.path(), {"firmanavn"}, {"top"});
  const auto log = testing::TableLogIn(folder.path());
  FieldDatabase database;
  std::string shown = "(opened)";
  {
    const auto holder = HoldFile(log, L"read", 30000);
    try {
      OpenOrReplaceFieldDatabase(database, folder.path(), kLoadButtonText);
    } catch (const StoreError& error) {
      EXPECT_EQ(error.Failure(), StoreFailure::kInUse);
      shown = error.what();
    }
  }
  EXPECT_EQ(shown.substr(0, shown.find('\n')), FillIn(kTableFileHeldMessage, {PathText(log)}));
  EXPECT_FALSE(database.IsOpen());
  OpenFieldDatabase(database, folder.path());
  EXPECT_EQ(testing::KeysOf(database), (std::vector<std::string>{"firmanavn", "top"}));
}

void Mark(const std::filesystem::path& path, DWORD marks) {
  ASSERT_TRUE(SetFileAttributesW(path.c_str(), marks)) << path;
}

// What a save finds beside the setup file (which holds "old\r\n", its
// backup "older\r\n"), from a killed save, a person or another program.
struct LeftoverBeforeSave {
  const char* name;
  void (*arrange)(const std::filesystem::path& folder);
  int holdBackupMilliseconds;  // another program holds the backup open; 0: none
  const char* backupAfter;
  // The errors whose text may stand in the box's second line; none: the box
  // shows the success message alone.
  std::vector<int> refusals;
  friend void PrintTo(const LeftoverBeforeSave& c, std::ostream* os) { *os << c.name; }
};

class LeftoverBeforeSaveTest : public ::testing::TestWithParam<LeftoverBeforeSave> {
 protected:
  void TearDown() override {
    // The scratch folder's clean-up cannot remove a read-only file.
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
      SetFileAttributesW(entry.path().c_str(), FILE_ATTRIBUTE_NORMAL);
    }
  }
  testing::ScratchFolder folder;
};

TEST_P(LeftoverBeforeSaveTest, TheBackupIsTheFileReplacedOrTheBoxSaysWhyNot) {
  const LeftoverBeforeSave& c = GetParam();
  const auto target = folder.path() / "PELRAX_INTG.json";
  const auto backup = folder.path() / "PELRAX_INTG.json.bak";
  WriteBytes(backup, "older\r\n");
  WriteBytes(target, "old\r\n");
  c.arrange(folder.path());
  FieldDatabase database;
  OpenFieldDatabase(database, folder.path());
  testing::InsertRows(database, {{"firmanavn", "Kiosken"}});
  std::unique_ptr<HelperProgram> holder;
  if (c.holdBackupMilliseconds > 0) holder = HoldFile(backup, L"read", c.holdBackupMilliseconds);

  testing::RecordingDialogs dialogs;
  CommandState grid;
  const testing::FixedClock clock;
  SaveOptions options;
  options.clock = &clock;
  options.calls = testing::kCallsAsWindowsDocuments;
  const SaveOutcome outcome = SaveToSetupFile(database, grid, options);
  dialogs.Notify(SaveNotice(outcome).value());
  if (holder) holder->Kill();

  const EntryToWrite written[] = {{"firmanavn", "Kiosken"}};
  EXPECT_EQ(ReadBytes(target), SetupFileBytes(written, testing::FixedClock()));
  EXPECT_EQ(ReadBytes(backup), c.backupAfter);
  ASSERT_EQ(dialogs.Notices().size(), 1u);
  const std::string notice = dialogs.Notices()[0];
  const std::string saved = kSavedMessage;
  if (c.refusals.empty()) {
    EXPECT_EQ(notice, saved);
  } else {
    bool known = false;
    for (const int refusal : c.refusals) {
      known = known || notice == saved + "\n" + kBackupNotReplacedNotice +
                                     platform::SystemErrorText(refusal);
    }
    EXPECT_TRUE(known) << notice;
  }
  database.Close();
  std::set<std::string> listing = FolderListing(folder.path());
  // The field table's own files.
  std::erase_if(listing, [](const std::string& name) { return name.starts_with("PELRAX_JSON."); });
  // The save's lock file stays: removing it would race another save. The
  // save changed the setup: the history keeps the one it replaced.
  EXPECT_EQ(listing, (std::set<std::string>{"PELRAX_INTG.historik", "PELRAX_INTG.json",
                                            "PELRAX_INTG.json.bak", "PELRAX_INTG.json.lock"}));
}

void NothingMore(const std::filesystem::path&) {}

// A save killed between the backup's copy and its rename left the copy,
// which took the setup file's hidden mark.
void HiddenFileAndHiddenCopy(const std::filesystem::path& folder) {
  WriteBytes(folder / "PELRAX_INTG.json.bak.new", "what a killed save copied\r\n");
  Mark(folder / "PELRAX_INTG.json", FILE_ATTRIBUTE_HIDDEN);
  Mark(folder / "PELRAX_INTG.json.bak.new", FILE_ATTRIBUTE_HIDDEN);
}

void ReadOnlyCopy(const std::filesystem::path& folder) {
  WriteBytes(folder / "PELRAX_INTG.json.bak.new", "what a killed save copied\r\n");
  Mark(folder / "PELRAX_INTG.json.bak.new", FILE_ATTRIBUTE_READONLY);
}

void ReadOnlyBackup(const std::filesystem::path& folder) {
  Mark(folder / "PELRAX_INTG.json.bak", FILE_ATTRIBUTE_READONLY);
}

INSTANTIATE_TEST_SUITE_P(
    Leftovers, LeftoverBeforeSaveTest,
    ::testing::Values(
        LeftoverBeforeSave{
            "HiddenFileWithAHiddenCopyLeft", HiddenFileAndHiddenCopy, 0, "old\r\n", {}},
        LeftoverBeforeSave{"ReadOnlyCopyLeft", ReadOnlyCopy, 0, "old\r\n", {}},
        LeftoverBeforeSave{"ReadOnlyBackup", ReadOnlyBackup, 0, "older\r\n", {ERROR_ACCESS_DENIED}},
        LeftoverBeforeSave{"BackupHeldOpen",
                           NothingMore,
                           30000,
                           "older\r\n",
                           {ERROR_ACCESS_DENIED, ERROR_SHARING_VIOLATION}},
        LeftoverBeforeSave{"BackupHeldForAMoment", NothingMore, 500, "old\r\n", {}}),
    [](const auto& row) { return std::string(row.param.name); });

// NTFS allows a name that is no valid UTF-16; the clean-up passes it by.
TEST(WindowsFolderNamesTest, ANameThatDoesNotConvertIsLeftAndTheSaveGoesOn) {
  testing::ScratchFolder folder;
  const auto target = folder.path() / "PELRAX_INTG.json";
  WriteBytes(target, "old\r\n");
  const std::wstring odd = L"PELRAX_INTG.json.\xD800.tmp";
  const HANDLE file = CreateFileW((folder.path() / odd).c_str(), GENERIC_WRITE, 0, nullptr,
                                  CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) GTEST_SKIP() << "this system refuses the name";
  CloseHandle(file);
  EXPECT_EQ(platform::ReplaceFileContent(target, "new\r\n"), 0);
  EXPECT_EQ(ReadBytes(target), "new\r\n");
  EXPECT_TRUE(platform::FileExists(folder.path() / odd));
  DeleteFileW((folder.path() / odd).c_str());
}

// A folder whose path with the temporary file's name passes 260 characters.
TEST(WindowsLongPathTest, SaveAndLoadWorkInADeepFolder) {
  testing::ScratchFolder scratch;
  std::filesystem::path deep = scratch.path();
  while (deep.native().size() < 280) deep /= L"Kasse 1 med et langt navn";
  ASSERT_TRUE(std::filesystem::create_directories(platform::LongPathForm(deep)));
  const auto target = deep / L"PELRAX_INTG.json";
  {
    std::FILE* file = _wfopen(platform::LongPathForm(target).c_str(), L"wb");
    ASSERT_NE(file, nullptr);
    std::fputs("old\r\n", file);
    std::fclose(file);
  }

  platform::ReplaceFileContent(target, "new\r\n");
  auto file = platform::SharedReadFile::Open(target);
  ASSERT_TRUE(file);
  EXPECT_EQ(ReadAll(*file), "new\r\n");
  EXPECT_TRUE(platform::FileExists(platform::LongPathForm(deep / L"PELRAX_INTG.json.bak")));
  EXPECT_FALSE(testing::HasLeftoverTemporaryFiles(platform::LongPathForm(target)));
  file.reset();
  // The scratch folder's own clean-up cannot reach that deep.
  std::error_code ignored;
  std::filesystem::remove_all(platform::LongPathForm(scratch.path()) / L"Kasse 1 med et langt navn",
                              ignored);
}

// Killed anywhere in saving, the program leaves the old or the new file,
// never none.
TEST(WindowsKilledSaveTest, LeavesAWholeFileAndTheNextSaveClearsEveryLeftover) {
  testing::ScratchFolder folder;
  const auto target = folder.path() / "PELRAX_INTG.json";
  WriteBytes(target, testing::KilledSaveContentA());
  std::mt19937 random(1312);
  std::uniform_int_distribution<int> delayMicroseconds(0, 20000);
  for (int kill = 0; kill < 100; ++kill) {
    HelperProgram saving(L"save_until_killed.exe", Quoted(target));
    ASSERT_TRUE(saving.Signalled()) << "the saving program did not start, kill " << kill;
    std::this_thread::sleep_for(std::chrono::microseconds(delayMicroseconds(random)));
    saving.Kill();

    ASSERT_TRUE(platform::FileExists(target)) << "no setup file after kill " << kill;
    const std::string text = ReadBytes(target);
    ASSERT_TRUE(text == testing::KilledSaveContentA() || text == testing::KilledSaveContentB())
        << "after kill " << kill << " the file holds " << text.size() << " bytes";
  }

  platform::ReplaceFileContent(target, "final\r\n");
  EXPECT_EQ(ReadBytes(target), "final\r\n");
  EXPECT_EQ(FolderListing(folder.path()),
            (std::set<std::string>{"PELRAX_INTG.json", "PELRAX_INTG.json.bak"}));
}

// Killed after the new file took its place, before the copy of the old one
// took the backup's name; the setup file hidden, so that the copy left
// behind is hidden too, and Windows would refuse to copy over it.
TEST(WindowsKilledSaveTest, KilledBeforeTheBackupsRenameTheNextSaveKeepsThePreviousFile) {
  testing::ScratchFolder folder;
  const auto target = folder.path() / "PELRAX_INTG.json";
  const auto copy = folder.path() / "PELRAX_INTG.json.bak.new";
  WriteBytes(target, testing::KilledSaveContentA());
  Mark(target, FILE_ATTRIBUTE_HIDDEN);
  for (int kill = 0; kill < 20; ++kill) {
    const std::string before = ReadBytes(target);
    HelperProgram saving(L"save_until_killed.exe", Quoted(target) + L" backup");
    ASSERT_TRUE(saving.Signalled()) << "the saving program did not reach the backup, kill " << kill;
    saving.Kill();

    ASSERT_TRUE(platform::FileExists(target)) << "no setup file after kill " << kill;
    const std::string text = ReadBytes(target);
    ASSERT_TRUE(text == testing::KilledSaveContentA() || text == testing::KilledSaveContentB())
        << "after kill " << kill << " the file holds " << text.size() << " bytes";
    EXPECT_NE(text, before) << "the new file was not in place at kill " << kill;
    EXPECT_EQ(ReadBytes(copy), before) << "kill " << kill;
  }

  const std::string previous = ReadBytes(target);
  EXPECT_EQ(platform::ReplaceFileContent(target, "final\r\n", platform::WriteAllToFile,
                                         platform::SystemSwap, testing::kCallsAsWindowsDocuments),
            0);
  EXPECT_EQ(ReadBytes(target), "final\r\n");
  EXPECT_EQ(ReadBytes(folder.path() / "PELRAX_INTG.json.bak"), previous);
  EXPECT_EQ(FolderListing(folder.path()),
            (std::set<std::string>{"PELRAX_INTG.json", "PELRAX_INTG.json.bak"}));
}

}  // namespace
}  // namespace pelrax
