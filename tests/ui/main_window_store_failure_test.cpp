// The field table failing as the window starts: the error box says why,
// and the window opens all the same.
#include <filesystem>
#include <fstream>
#include <vector>

#include "main_window_fixture.h"
#include "store/store_error.h"
#include "text/fill_in.h"

namespace pelrax {

class MainWindowStoreFailureTest : public MainWindowFixture {
  Q_OBJECT

 private slots:
  void storeFailureAtStartShowsTheErrorAndTheWindowOpens_data();
  void storeFailureAtStartShowsTheErrorAndTheWindowOpens();
};

void MainWindowStoreFailureTest::storeFailureAtStartShowsTheErrorAndTheWindowOpens_data() {
  QTest::addColumn<QString>("damage");
  // The error box's first line, with %1 for what the row names in it; the
  // store adds SQLite's words below it.
  QTest::addColumn<QString>("expected");
  QTest::addColumn<QString>("named");
  // A damaged table is replaced by an empty one, so the commands work.
  QTest::addColumn<bool>("commandsWork");
  const auto text = [](const char* utf8) { return QString::fromUtf8(utf8); };
  QTest::newRow("table file is a folder")
      << QStringLiteral("folder") << text(kTableFailedMessage) << QStringLiteral("table") << false;
  QTest::newRow("table file is not a database")
      << QStringLiteral("garbage") << text(kDamagedTableReplacedMessage) << QStringLiteral("table")
      << true;
  QTest::newRow("program folder is missing")
      << QStringLiteral("missing") << text(kFolderMissingMessage) << QStringLiteral("folder")
      << false;
  QTest::newRow("program folder cannot be written")
      << QStringLiteral("read-only") << text(kFolderNotWritableMessage) << QStringLiteral("folder")
      << false;
}

void MainWindowStoreFailureTest::storeFailureAtStartShowsTheErrorAndTheWindowOpens() {
  QFETCH(QString, damage);
  QFETCH(QString, expected);
  QFETCH(QString, named);
  QFETCH(bool, commandsWork);
  std::filesystem::path folder = Folder();
  const auto table = folder / "PELRAX_JSON.sqlite";
  if (damage == QLatin1String("folder")) {
    std::filesystem::create_directory(table);
  } else if (damage == QLatin1String("garbage")) {
    std::ofstream(table, std::ios::binary) << std::string(4096, 'x');
  } else if (damage == QLatin1String("missing")) {
    folder /= "missing";
  } else {
#ifdef _WIN32
    QSKIP("folder permissions are POSIX mode bits here");
#endif
    std::filesystem::permissions(
        folder, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  }

  {
    // Root writes into any folder: the start runs as an unprivileged user.
    const bool asOtherUser = damage == QLatin1String("read-only");
    testing::UnprivilegedUser user(asOtherUser);
    QVERIFY(!asOtherUser || user.Active());
    StartWindow(folder);
  }
  // The error shows once the window is up.
  QTRY_COMPARE(dialogs_->Errors().size(), std::size_t{1});
  QCOMPARE(dialogs_->AllShown().size(), std::size_t{1});
  const QString error = QString::fromStdString(dialogs_->Errors()[0]);
  const std::string first = PathText(named == QLatin1String("table") ? table : folder);
  QCOMPARE(error.section(QLatin1Char('\n'), 0, 0),
           QString::fromStdString(FillIn(
               expected.toStdString(),
               {first, PathText(Folder() / "PELRAX_JSON.sqlite.beskadiget"), kLoadButtonText})));
  QVERIFY(window_->isVisible());
  QCOMPARE(Model()->rowCount(), 0);

  PutSetupFile(CompleteFile());
  if (commandsWork) {
    Load();
    QCOMPARE(Model()->rowCount(), kCatalogueRows);
    return;
  }
  QCOMPARE(Click("loadButton"), (std::vector<Shown>{{Kind::Question, kLoadQuestion},
                                                    {Kind::Error, kTableClosedMessage}}));
  QCOMPARE(Model()->rowCount(), 0);
}

}  // namespace pelrax

QTEST_MAIN(pelrax::MainWindowStoreFailureTest)
#include "main_window_store_failure_test.moc"
