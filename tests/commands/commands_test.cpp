#include "commands/commands.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "commands/field_validation.h"
#include "commands/grid_edit.h"
#include "platform/file_replace.h"
#include "platform/file_system.h"
#include "platform/system_error_text.h"
#include "rules/field_rule.h"
#include "rules/integer_text.h"
#include "setupfile/setup_file.h"
#include "setupfile/setup_file_error.h"
#include "store/catalogue.h"
#include "store/field_database_setup.h"
#include "store/store_error.h"
#include "support/catalogue_counts.h"
#include "support/file_bytes.h"
#include "support/fixed_clock.h"
#include "support/recording_dialogs.h"
#include "support/scratch_folder.h"
#include "support/unprivileged_user.h"
#include "text/ansi_text.h"
#include "text/danish_texts.h"
#include "text/fill_in.h"
#include "text/letter_case.h"

namespace pelrax {
namespace {

namespace fs = std::filesystem;
using testing::FixedClock;

constexpr auto kUnset = std::nullopt;

using testing::ReadBytes;
using testing::RecordingDialogs;

std::string Fixture(const char* name) {
  return testing::GoldenFile(name);
}

// The message of what call raises, or empty when it raises nothing.
template <typename Error>
std::string RaisedMessage(const std::function<void()>& call) {
  try {
    call();
  } catch (const Error& error) {
    return error.what();
  }
  return {};
}

// A row as the commands leave it, without the row number the store gives.
struct RowState {
  std::string key;
  std::string value;  // Windows-1252
  std::optional<bool> valid;
  friend bool operator==(const RowState&, const RowState&) = default;
  friend std::ostream& operator<<(std::ostream& out, const RowState& row) {
    out << row.key << "=\"" << AnsiToUtf8(row.value) << "\" ";
    return row.valid ? out << (*row.valid ? "valid" : "invalid") : out << "unset";
  }
};

class CommandsTest : public ::testing::Test {
 protected:
  void SetUp() override { OpenFieldDatabase(database, folder.path()); }

  fs::path SetupFile() const { return SetupFilePath(folder.path()); }

  void PutSetupFile(const std::string& bytes) const {
    std::ofstream(SetupFile(), std::ios::binary) << bytes;
  }

  void Load() {
    RecordingDialogs yes({}, true);
    CommandState grid;
    RunLoadCommand(database, yes, grid);
    ASSERT_THAT(yes.Notices(), ::testing::IsEmpty());
  }

  std::vector<RowState> Rows() {
    std::vector<RowState> rows;
    for (const FieldRow& row : database.ReadRows()) {
      rows.push_back({row.key, row.value, row.valid});
    }
    return rows;
  }

  RowState Row(std::string_view key) {
    for (RowState& row : Rows()) {
      if (row.key == key) return row;
    }
    ADD_FAILURE() << "no row " << key;
    return {};
  }

  // The rows as the next start of the program finds them.
  std::vector<RowState> RowsAfterRestart() {
    OpenFieldDatabase(database, folder.path());
    return Rows();
  }

  std::int64_t SequenceOf(std::string_view key) {
    for (const FieldRow& row : database.ReadRows()) {
      if (row.key == key) return row.sequence;
    }
    ADD_FAILURE() << "no row " << key;
    return 0;
  }

  // The key's row as the grid shows it while utf8Value is being typed into it.
  FieldRow Typed(std::string_view key, std::string_view utf8Value) {
    for (FieldRow row : database.ReadRows()) {
      if (row.key == key) {
        row.value = Utf8ToAnsi(utf8Value);
        return row;
      }
    }
    ADD_FAILURE() << "no row " << key;
    return {};
  }

  // A value typed into the grid and stored as the row is left.
  void EditInGrid(std::string_view key, std::string_view utf8Value) {
    StoreEditedValue(database, Typed(key, utf8Value));
  }

  // Marks every row of a key invalid, so that a later validation shows.
  void MarkEveryKeyInvalid() {
    for (FieldRow row : database.ReadRows()) {
      if (row.key.starts_with("notat_")) continue;
      row.valid = false;
      database.UpdateRow(row);
    }
  }

  testing::ScratchFolder folder;
  FieldDatabase database;
  FixedClock clock;
};

// Either command, with the question it asks.
struct CommandCase {
  const char* name;
  std::function<bool(FieldDatabase&, UserDialogs&, CommandState&)> run;
  std::string question;
};

class AnswerNoTest : public CommandsTest, public ::testing::WithParamInterface<CommandCase> {};

TEST_P(AnswerNoTest, ChangesNothing) {
  PutSetupFile(Fixture("complete.json"));
  Load();
  EditInGrid("firmanavn", "");
  EditInGrid("top", "abc");
  const std::vector<RowState> rowsBefore = Rows();
  const std::string fileBefore = ReadBytes(SetupFile());
  // A value still being typed stays where it is, unstored.
  CommandState grid;
  grid.pendingEdit = Typed("zul_ecrid", "Kasse 2");
  grid.currentRow = SequenceOf("zul_ecrid");
  const CommandState gridBefore = grid;

  RecordingDialogs no;
  EXPECT_FALSE(GetParam().run(database, no, grid));

  EXPECT_THAT(no.Questions(), ::testing::ElementsAre(GetParam().question));
  EXPECT_THAT(no.Notices(), ::testing::IsEmpty());
  EXPECT_EQ(Rows(), rowsBefore);
  EXPECT_EQ(ReadBytes(SetupFile()), fileBefore);
  EXPECT_EQ(grid.pendingEdit, gridBefore.pendingEdit);
  EXPECT_EQ(grid.currentRow, gridBefore.currentRow);
}

const CommandCase kCommandCases[] = {
    {"Load",
     [](FieldDatabase& s, UserDialogs& d, CommandState& g) { return RunLoadCommand(s, d, g); },
     kLoadQuestion},
    {"Save",
     [](FieldDatabase& s, UserDialogs& d, CommandState& g) {
       return RunSaveCommand(s, d, g, FixedClock());
     },
     kSaveQuestion},
};

INSTANTIATE_TEST_SUITE_P(Commands, AnswerNoTest, ::testing::ValuesIn(kCommandCases),
                         [](const auto& row) { return std::string(row.param.name); });

// A table that failed to open at start: each command fails after its question.
class ClosedTableTest : public ::testing::TestWithParam<CommandCase> {};

TEST_P(ClosedTableTest, FailsAfterTheQuestionSayingTheTableIsClosed) {
  FieldDatabase closed;
  RecordingDialogs yes({}, true);
  CommandState grid;
  const std::string message = RaisedMessage<StoreError>([&] { GetParam().run(closed, yes, grid); });
  EXPECT_EQ(message, kTableClosedMessage);
  EXPECT_THAT(yes.Questions(), ::testing::ElementsAre(GetParam().question));
  EXPECT_THAT(yes.Notices(), ::testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Commands, ClosedTableTest, ::testing::ValuesIn(kCommandCases),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(CommandsTest, LoadOfACompleteValidFileShowsNothingAndMarksEveryRowValid) {
  PutSetupFile(Fixture("complete.json"));
  RecordingDialogs yes({}, true);
  CommandState grid;
  EXPECT_TRUE(RunLoadCommand(database, yes, grid));

  EXPECT_THAT(yes.Questions(), ::testing::ElementsAre(kLoadQuestion));
  EXPECT_THAT(yes.Notices(), ::testing::IsEmpty());
  EXPECT_EQ(grid.currentRow, SequenceOf("terminal_id"));
  const std::vector<RowState> rows = RowsAfterRestart();
  ASSERT_EQ(rows.size(), static_cast<std::size_t>(testing::CatalogueRowCount()));
  for (const RowState& row : rows) EXPECT_EQ(row.valid, true) << row;
  EXPECT_EQ(Row("firmanavn").value, "Bageriet \xC6r\xF8 ApS");
  EXPECT_EQ(Row("top").value, "200");
}

// A setup file that the user may not read is there, and the box says so;
// the load goes on as without one, with the catalogue's values.
TEST_F(CommandsTest, LoadOfAFileTheUserMayNotReadSaysSoAndGoesOnWithTheCatalogue) {
#ifdef _WIN32
  GTEST_SKIP() << "the rights are an access list there, not mode bits";
#endif
  PutSetupFile(Fixture("complete.json"));
  std::filesystem::permissions(SetupFilePath(folder.path()), std::filesystem::perms::owner_write);
  RecordingDialogs yes({}, true);
  CommandState grid;
  std::string message;
  {
    testing::UnprivilegedUser user(true);
    ASSERT_TRUE(user.Active());
    message = RaisedMessage<ConversionError>([&] { RunLoadCommand(database, yes, grid); });
  }

  EXPECT_EQ(message, "'' is not a valid integer value");
  EXPECT_THAT(yes.Notices(),
              ::testing::ElementsAre(FillIn(kFileNoAccessMessage, {kLoadButtonText})));
  EXPECT_EQ(grid.currentRow, SequenceOf("top"));
  for (const FieldRow& row : CatalogueRows()) {
    if (row.key == "firmanavn") {
      EXPECT_EQ(Row("firmanavn").value, row.value) << "the catalogue's value";
    }
  }
}

// Without a setup file the catalogue rows are validated in LbNr order up to
// top, whose empty value is no integer.
TEST_F(CommandsTest, LoadWithoutSetupFileStopsAtTopWithTheConversionError) {
  RecordingDialogs yes({}, true);
  CommandState grid;
  const std::string message =
      RaisedMessage<ConversionError>([&] { RunLoadCommand(database, yes, grid); });

  EXPECT_EQ(message, "'' is not a valid integer value");
  EXPECT_EQ(ErrorBoxText(message), "'' is not a valid integer value.");
  EXPECT_THAT(yes.Notices(), ::testing::ElementsAre(kFileNotFoundMessage));
  EXPECT_EQ(grid.currentRow, SequenceOf("top"));

  // Validated up to color_text: each row as its rule finds the value the
  // catalogue gave it; from top on, as the catalogue left it.
  using KeyMark = std::pair<std::string, std::optional<bool>>;
  std::vector<KeyMark> expected;
  bool reachedTop = false;
  for (const FieldRow& row : CatalogueRows()) {
    reachedTop = reachedTop || row.key == "top";
    std::optional<bool> valid = row.valid;
    const std::optional<std::string_view> rule = RuleCodeOf(row.key);
    if (!reachedTop && rule) valid = ApplyRule(*rule, row.value).value().ok;
    expected.emplace_back(row.key, valid);
  }
  std::vector<KeyMark> actual;
  for (const RowState& row : RowsAfterRestart()) actual.emplace_back(row.key, row.valid);
  EXPECT_EQ(actual, expected);

  // Some of them by name: empty and required, anything goes, fixed, the
  // note, the first row not reached and the last.
  const std::vector<KeyMark> named = {
      {"firmanavn", false}, {"color_text", false},  {"start_program", true},
      {"password", true},   {"terminal_id", true},  {"notat_1", true},
      {"top", kUnset},      {"auto_login", kUnset}, {testing::LastCatalogueKey(), kUnset},
  };
  for (const KeyMark& row : named) {
    EXPECT_NE(std::find(actual.begin(), actual.end(), row), actual.end()) << row.first;
  }
}

TEST_F(CommandsTest, ACommandEndedByAnErrorLeavesTheNextOneWorking) {
  RecordingDialogs yes({}, true);
  CommandState grid;
  EXPECT_THROW(RunLoadCommand(database, yes, grid), ConversionError);
  PutSetupFile(Fixture("complete.json"));

  RunLoadCommand(database, yes, grid);

  for (const RowState& row : RowsAfterRestart()) EXPECT_EQ(row.valid, true) << row;
}

TEST_F(CommandsTest, LoadOfAFileWithoutTopStopsThereWithTheFilesValuesStored) {
  std::string bytes = Fixture("complete.json");
  const std::string topLine = "\"top\"                         : 200,\r\n";
  ASSERT_NE(bytes.find(topLine), std::string::npos);
  bytes.erase(bytes.find(topLine), topLine.size());
  PutSetupFile(bytes);

  RecordingDialogs yes({}, true);
  CommandState grid;
  EXPECT_EQ(RaisedMessage<ConversionError>([&] { RunLoadCommand(database, yes, grid); }),
            "'' is not a valid integer value");
  EXPECT_EQ(Row("firmanavn"), (RowState{"firmanavn", "Bageriet \xC6r\xF8 ApS", true}));
  EXPECT_EQ(Row("left"), (RowState{"left", "300", kUnset}));
  EXPECT_EQ(Row("log_CMD_MS"), (RowState{"log_CMD_MS", "N", kUnset}));
}

// A load rebuilds the table in one store: one that fails part way leaves
// the table as it was, the user's edits with it, and says why.
TEST_F(CommandsTest, LoadWhoseStoreFailsLeavesTheTableAsItWas) {
  PutSetupFile(Fixture("complete.json"));
  Load();
  EditInGrid("firmanavn", "Andet firma");
  const std::vector<RowState> before = Rows();
  database.Execute(
      "CREATE TEMP TRIGGER tired BEFORE INSERT ON PELRAX_JSON WHEN NEW.FeltNavn = 'to_pos_map' "
      "BEGIN SELECT RAISE(ABORT, 'The disk is tired'); END");

  RecordingDialogs yes({}, true);
  CommandState grid;
  EXPECT_THAT(RaisedMessage<StoreError>([&] { RunLoadCommand(database, yes, grid); }),
              ::testing::HasSubstr("The disk is tired"));
  EXPECT_THAT(yes.Notices(), ::testing::IsEmpty());
  EXPECT_EQ(Rows(), before);
  database.Execute("DROP TRIGGER tired");
  EXPECT_EQ(RowsAfterRestart(), before);
}

TEST_F(CommandsTest, LoadDiscardsEveryEarlierEdit) {
  PutSetupFile(Fixture("complete.json"));
  Load();
  const std::vector<RowState> loaded = Rows();
  EditInGrid("firmanavn", "Andet firma");
  EditInGrid("top", "abc");
  EditInGrid("notat_4", "Egen note");
  database.DeleteRow(SequenceOf("color_back"));
  CommandState grid;
  grid.pendingEdit = Typed("auto_login", "x");

  RecordingDialogs yes({}, true);
  RunLoadCommand(database, yes, grid);

  EXPECT_EQ(Rows(), loaded);
}

TEST_F(CommandsTest, SaveWithAnInvalidRowShowsTheMessageAndLeavesTheFile) {
  PutSetupFile(Fixture("complete.json"));
  Load();
  EditInGrid("firmanavn", "");

  RecordingDialogs yes({}, true);
  CommandState grid;
  grid.currentRow = SequenceOf("cvr_nummer");
  RunSaveCommand(database, yes, grid, clock);

  EXPECT_THAT(yes.Questions(), ::testing::ElementsAre(kSaveQuestion));
  EXPECT_THAT(yes.Notices(), ::testing::ElementsAre(kInvalidRowsMessage));
  EXPECT_EQ(grid.currentRow, SequenceOf("cvr_nummer"));
  EXPECT_EQ(ReadBytes(SetupFile()), Fixture("complete.json"));
  RowsAfterRestart();
  EXPECT_EQ(Row("firmanavn"), (RowState{"firmanavn", "", false}));
}

// The save validates in FeltNavn order and stops at delay_msek.
TEST_F(CommandsTest, SaveWithANonIntegerStopsWithTheConversionErrorAndWritesNothing) {
  PutSetupFile(Fixture("complete.json"));
  Load();
  MarkEveryKeyInvalid();
  EditInGrid("delay_msek", "abc");

  RecordingDialogs yes({}, true);
  CommandState grid;
  grid.currentRow = SequenceOf("firmanavn");
  const std::string message =
      RaisedMessage<ConversionError>([&] { RunSaveCommand(database, yes, grid, clock); });

  EXPECT_EQ(message, "'abc' is not a valid integer value");
  EXPECT_EQ(grid.currentRow, SequenceOf("firmanavn"));
  EXPECT_EQ(ErrorBoxText(message), "'abc' is not a valid integer value.");
  EXPECT_THAT(yes.Notices(), ::testing::IsEmpty());
  EXPECT_EQ(ReadBytes(SetupFile()), Fixture("complete.json"));
  const std::vector<RowState> rows = RowsAfterRestart();
  // The keys that sort before delay_msek, letter case ignored, were validated.
  for (const RowState& row : rows) {
    const bool validated = CompareIgnoringCase(row.key, "delay_msek") < 0;
    const bool note = row.key.starts_with("notat_");
    EXPECT_EQ(row.valid, validated || note) << row;
  }
  EXPECT_EQ(Row("delay_msek").value, "abc");
}

TEST_F(CommandsTest, SaveWithoutSetupFileRaisesTheWritersErrorAndCreatesNoFile) {
  PutSetupFile(Fixture("complete.json"));
  Load();
  fs::remove(SetupFile());

  RecordingDialogs yes({}, true);
  CommandState grid;
  const std::string message =
      RaisedMessage<SetupFileError>([&] { RunSaveCommand(database, yes, grid, clock); });

  EXPECT_THAT(message, ::testing::EndsWith("\r\n[" + SetupFile().string() + "]"));
  EXPECT_THAT(yes.Notices(), ::testing::IsEmpty());
  for (const auto& entry : fs::directory_iterator(folder.path())) {
    EXPECT_FALSE(entry.path().filename().string().starts_with("PELRAX_INTG")) << entry.path();
  }
}

TEST_F(CommandsTest, LoadThenSaveWritesTheFileBack) {
  PutSetupFile(Fixture("complete.json"));
  Load();

  RecordingDialogs yes({}, true);
  CommandState grid;
  grid.currentRow = SequenceOf("firmanavn");
  RunSaveCommand(database, yes, grid, clock);

  EXPECT_THAT(yes.Notices(), ::testing::ElementsAre(kSavedMessage));
  EXPECT_EQ(ReadBytes(SetupFile()), Fixture("complete.json"));
  // The grid goes to the last row, as after writing every row.
  EXPECT_EQ(grid.currentRow, SequenceOf(testing::LastCatalogueKey()));
}

// A folder where the backup belongs: the copy of the file replaced cannot
// take its name, on any system.
TEST_F(CommandsTest, SaveWhoseBackupCannotBeReplacedStandsAndSaysSoOnALineOfItsOwn) {
  PutSetupFile(Fixture("complete.json"));
  Load();
  const fs::path backup = folder.path() / "PELRAX_INTG.json.bak";
  fs::create_directories(backup / "gammel");
  // A real change: a save that changes no setup leaves the backup alone.
  EditInGrid("zul_ecrid", "Kasse 2");

  RecordingDialogs yes({}, true);
  CommandState grid;
  RunSaveCommand(database, yes, grid, clock);

#ifdef _WIN32
  const int kFolderInTheWay = 5;  // ERROR_ACCESS_DENIED
#else
  const int kFolderInTheWay = EISDIR;
#endif
  EXPECT_THAT(yes.Notices(),
              ::testing::ElementsAre(std::string(kSavedMessage) + "\n" + kBackupNotReplacedNotice +
                                     platform::SystemErrorText(kFolderInTheWay)));
  EXPECT_EQ(ReadBytes(SetupFile()),
            testing::WithEntries(Fixture("complete.json"), {{"zul_ecrid", "\"Kasse 2\""}}));
  EXPECT_TRUE(fs::is_directory(backup / "gammel"));
  EXPECT_FALSE(fs::exists(folder.path() / "PELRAX_INTG.json.bak.new"));
}

// Another program writes the setup file just after the save's rename: the
// save reads it back, and the box says so instead of the success message.
int RenameThenAnotherProgramWrites(const fs::path& from, const fs::path& to) {
  const int error = platform::MoveOver(from, to);
  if (error == 0 && to.filename() == kSetupFileName) {
    testing::WriteBytes(to, "written by another program\r\n");
  }
  return error;
}

TEST_F(CommandsTest, SaveWhoseFileAnotherProgramChangesShowsNoSuccessMessage) {
  PutSetupFile(Fixture("complete.json"));
  Load();
  RecordingDialogs yes({}, true);
  CommandState grid;
  SaveOptions options;
  options.clock = &clock;
  options.calls.move = RenameThenAnotherProgramWrites;
  try {
    SaveToSetupFile(database, grid, options);
    ADD_FAILURE() << "the save reported success";
  } catch (const SetupFileError& error) {
    EXPECT_TRUE(std::string(error.what()).starts_with(kOtherContentMessage)) << error.what();
  }
  EXPECT_THAT(yes.Notices(), ::testing::IsEmpty());
  EXPECT_EQ(ReadBytes(folder.path() / "PELRAX_INTG.json.new"), Fixture("complete.json"));
}

// Edits made in the grid are validated, normalised and written; the last
// one is still being typed when the save starts.
TEST_F(CommandsTest, LoadEditSaveWritesTheEditedFile) {
  PutSetupFile(Fixture("complete.json"));
  RecordingDialogs yes({}, true);
  CommandState grid;
  RunLoadCommand(database, yes, grid);
  EditInGrid("firmanavn", "Café Ærø");
  EditInGrid("top", "0250");
  EditInGrid("auto_login", "n");
  EditInGrid("terminal_id", "123-456-789");
  EditInGrid("password", "ny&kode\\x");
  grid.pendingEdit = Typed("kvitteringFormat", "json");

  RunSaveCommand(database, yes, grid, clock);

  EXPECT_THAT(yes.Questions(), ::testing::ElementsAre(kLoadQuestion, kSaveQuestion));
  EXPECT_THAT(yes.Notices(), ::testing::ElementsAre(kSavedMessage));
  // The complete file with the five values as they were edited and validated.
  const std::string edited =
      testing::WithEntries(Fixture("complete.json"), {{"firmanavn", "\"Café Ærø\""},
                                                      {"password", "\"ny&kode\\x\""},
                                                      {"top", "250"},
                                                      {"auto_login", "\"N\""},
                                                      {"kvitteringFormat", "\"JSON\""}});
  EXPECT_EQ(ReadBytes(SetupFile()), edited);
}

// A save before any load would wipe the till's setup with a file of no
// entries: it says so and leaves the file as it is.
TEST_F(CommandsTest, SaveOfAnEmptyTableSaysSoAndLeavesTheFile) {
  PutSetupFile(Fixture("complete.json"));

  RecordingDialogs yes({}, true);
  CommandState grid;
  RunSaveCommand(database, yes, grid, clock);

  EXPECT_THAT(yes.Notices(), ::testing::ElementsAre(kEmptyTableMessage));
  EXPECT_FALSE(grid.currentRow);
  EXPECT_EQ(ReadBytes(SetupFile()), Fixture("complete.json"));
  EXPECT_FALSE(fs::exists(folder.path() / "PELRAX_INTG.json.bak"));
}

// An edit of a note row, stored as the row is left or still being typed when
// a command starts, is dropped; the note keeps its text.
TEST_F(CommandsTest, NoteRowEditsAreDropped) {
  PutSetupFile(Fixture("complete.json"));
  Load();
  const std::vector<RowState> loaded = Rows();
  EditInGrid("notat_1", "Egen note");
  EXPECT_EQ(Rows(), loaded);

  RecordingDialogs yes({}, true);
  CommandState grid;
  grid.pendingEdit = Typed("notat_4", "Egen note");
  RunSaveCommand(database, yes, grid, clock);

  EXPECT_THAT(yes.Notices(), ::testing::ElementsAre(kSavedMessage));
  EXPECT_EQ(ReadBytes(SetupFile()), Fixture("complete.json"));
}

struct ProtectedKeyCase {
  const char* key;
  bool isProtected;
};

class ProtectedNoteKeyTest : public ::testing::TestWithParam<ProtectedKeyCase> {};

TEST_P(ProtectedNoteKeyTest, AKeyHoldingNotatAnywhereIsProtected) {
  EXPECT_EQ(IsProtectedNoteKey(GetParam().key), GetParam().isProtected) << GetParam().key;
}

INSTANTIATE_TEST_SUITE_P(
    Keys, ProtectedNoteKeyTest,
    ::testing::Values(ProtectedKeyCase{"notat_1", true}, ProtectedKeyCase{"notatx", true},
                      ProtectedKeyCase{"xnotat", true}, ProtectedKeyCase{"NOTAT_1", false},
                      ProtectedKeyCase{"nota_arkiv_map", false}, ProtectedKeyCase{"", false}));

}  // namespace
}  // namespace pelrax
