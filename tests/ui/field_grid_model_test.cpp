// The grid's model over a real field table.
#include <QAbstractItemModelTester>
#include <QFont>
#include <QSignalSpy>
#include <QTest>
#include <memory>
#include <optional>

#include "fields/field_definitions.h"
#include "store/catalogue.h"
#include "store/field_database_setup.h"
#include "support/catalogue_counts.h"
#include "support/damaged_table.h"
#include "support/scratch_folder.h"
#include "text/danish_texts.h"
#include "text/fill_in.h"
#include "ui/field_grid_model.h"

namespace pelrax {
namespace {

// Comes from a function call, so it is const and not constexpr.
const int kCatalogueRows = testing::CatalogueRowCount();
constexpr int kValueColumn = static_cast<int>(GridColumn::Value);

}  // namespace

// Each test gets a fresh folder, table and model from init(), and cleanup() takes them down again.
// Two views are compared throughout: what the model shows, and what the table holds according to
// StoredValue. They differ while an edit is pending.
class FieldGridModelTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();
  void showsTheRowsOfTheTable();
  void onlyTheValueIsEditable_data();
  void onlyTheValueIsEditable();
  void editIsKeptUntilTheRowIsLeftThenStored();
  void editOfAnotherRowStoresThePendingOneFirst();
  void editOfANoteRowIsDropped();
  void escapeDropsThePendingEdit();
  void textsCrossBetweenUtf8AndTheTablesCharacterSet();
  void passwordIsMasked();
  void markIsACheckBox();
  void reloadResetsTheModel();
  void closedTableShowsNoRows();
  void editOfADamagedTableReplacesItAndSaysSoOnce();
  void reasonFollowsTheStoredMark_data();
  void reasonFollowsTheStoredMark();

 private:
  // Searches the key column as the model shows it now, so the answer follows the last Reload. An
  // unknown key gives -1, for which the model has no valid index.
  int RowOf(const char* key) const {
    for (int row = 0; row < model_->rowCount(); ++row) {
      if (model_->index(row, 0).data().toString() == QLatin1String(key)) return row;
    }
    return -1;
  }
  // Whether the grid row holds a value that is typed but not yet stored.
  bool IsEditingRow(int row) const {
    // The pending row knows its sequence and not its place in the grid, so RowOfSequence
    // translates it. With nothing pending the answer is false for every row.
    const std::optional<FieldRow> pending = model_->PendingEdit();
    return pending && model_->RowOfSequence(pending->sequence) == row;
  }
  // Reads the table and not the model, so a typed but unstored value does not show. A missing row
  // gives a text of its own, which cannot be mistaken for an empty value.
  std::string StoredValue(const char* key) {
    const std::optional<FieldRow> row = database_->FindRow(key);
    return row ? row->value : "<no row>";
  }

  // Each member uses the one before it: the table lies in the folder, the model reads the table,
  // and the tester watches the model. Keep this order, as members are destroyed in reverse.
  std::unique_ptr<testing::ScratchFolder> folder_;
  std::unique_ptr<FieldDatabase> database_;
  std::unique_ptr<FieldGridModel> model_;
  std::unique_ptr<QAbstractItemModelTester> tester_;
};

// Each row sets a mark and names the reason and info expected with it. A failed mark gives a
// reason only where the key's rule has one: notes, keys with an empty rule and the fixed value
// stay without, though their mark is false.
void FieldGridModelTest::reasonFollowsTheStoredMark_data() {
  QTest::addColumn<QString>("key");
  QTest::addColumn<bool>("valid");
  QTest::addColumn<QString>("reason");
  QTest::addColumn<QString>("info");
  const auto row = [](const char* name, const char* key, bool valid, const char* reason,
                      const char* info) {
    QTest::newRow(name) << QString::fromUtf8(key) << valid << QString::fromUtf8(reason)
                        << QString::fromUtf8(info);
  };
  row("<> invalid", "cvr_nummer", false, kMustBeFilledReason, "Firma/bruger CVR Nr");
  // The string from FailureReason is a temporary that lives until the call to row has returned,
  // and by then the lambda has made its own QString.
  row("JN invalid", "auto_login", false, FailureReason("auto_login").c_str(), "J eller N");
  row("KF invalid", "kvitteringFormat", false, FailureReason("kvitteringFormat").c_str(),
      "TXT, XML, ZQE eller JSON");
  row("D0 invalid", "top", false, FailureReason("top").c_str(), "200");
  row("D1 invalid", "minimize_delay_msek", false, FailureReason("minimize_delay_msek").c_str(),
      "200");
  row("D2 invalid", "delay_msek", false, FailureReason("delay_msek").c_str(), "300");
  row("valid", "cvr_nummer", true, "", "Firma/bruger CVR Nr");
  row("note row", "notat_1", false, "", "");
  row("empty rule, no info", "zul_ecridsnr", false, "", "");
  row("empty rule with info", "start_program", false, "", "Start af ekstra hjælpe program");
  row("fixed value", "terminal_id", false, "", "Fast værdi: 000-000-000");
}

void FieldGridModelTest::reasonFollowsTheStoredMark() {
  QFETCH(QString, key);
  QFETCH(bool, valid);
  QFETCH(QString, reason);
  QFETCH(QString, info);
  // The mark is written straight to the table without any validation, so the reason shown can come
  // only from the stored mark and the key. The model sees the change only after Reload.
  FieldRow stored = database_->FindRow(key.toStdString()).value();
  stored.valid = valid;
  database_->UpdateRow(stored);
  model_->Reload();
  const int row = RowOf(key.toUtf8().constData());
  QVERIFY(row >= 0);

  // The tooltip is info, then reason, each on its own line, with no stray line break when one is
  // missing. For top it is "200" and the reason below it; for a valid cvr_nummer the info alone;
  // for notat_1 nothing.
  QStringList guidance;
  if (!info.isEmpty()) guidance << info;
  if (!reason.isEmpty()) guidance << reason;
  for (const GridColumn column : {GridColumn::Key, GridColumn::Value}) {
    const QModelIndex cell = model_->index(row, static_cast<int>(column));
    QCOMPARE(cell.data(Qt::AccessibleDescriptionRole).toString(), reason);
    QCOMPARE(cell.data(Qt::ToolTipRole).toString(), guidance.join(QLatin1Char('\n')));
  }
  // These two columns must give no value at all, which is stricter than an empty text.
  for (const GridColumn column : {GridColumn::Valid, GridColumn::Info}) {
    const QModelIndex cell = model_->index(row, static_cast<int>(column));
    QVERIFY(!cell.data(Qt::AccessibleDescriptionRole).isValid());
    QVERIFY(!cell.data(Qt::ToolTipRole).isValid());
  }

  // Typing changes no reason: only a command's validation does.
  const QModelIndex value = model_->index(row, kValueColumn);
  QVERIFY(model_->setData(value, QStringLiteral("J")));
  QCOMPARE(value.data(Qt::AccessibleDescriptionRole).toString(), reason);
}

void FieldGridModelTest::init() {
  // Runs before each test and before each data row, so no edit carries over to the next.
  folder_ = std::make_unique<testing::ScratchFolder>();
  database_ = std::make_unique<FieldDatabase>();
  model_ = std::make_unique<FieldGridModel>(*database_, QFont(), QFont());
  // Attached while the model is still empty, so it follows every later change. In QtTest mode a
  // breach of the model's rules fails the running test.
  tester_ = std::make_unique<QAbstractItemModelTester>(
      model_.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
  // The model was made over a table not yet open, and it shows the rows only after the Reload
  // below.
  OpenFieldDatabase(*database_, folder_->path());
  FillCatalogue(*database_);
  FieldRow password = database_->FindRow("password").value();
  password.value = "1234";
  database_->UpdateRow(password);
  model_->Reload();
}

void FieldGridModelTest::cleanup() {
  // The reverse of the order in init(): the tester and the model go before the table they depend
  // on, and the folder goes last, when the table no longer uses its files.
  tester_.reset();
  model_.reset();
  database_.reset();
  folder_.reset();
}

void FieldGridModelTest::showsTheRowsOfTheTable() {
  QCOMPARE(model_->rowCount(), kCatalogueRows);
  QCOMPARE(model_->columnCount(), 4);
  QCOMPARE(model_->index(0, 0).data().toString(), QStringLiteral("terminal_id"));
  QCOMPARE(model_->index(0, kValueColumn).data().toString(), QStringLiteral("000-000-000"));
  QCOMPARE(model_->index(0, 2).data().toString(), QStringLiteral("Fast værdi: 000-000-000"));
  QCOMPARE(model_->index(kCatalogueRows - 1, 0).data().toString(),
           QString::fromStdString(testing::LastCatalogueKey()));
  // The mark has no text of its own; it is shown through the check state.
  QCOMPARE(model_->index(0, 1).data().toString(), QString());
}

void FieldGridModelTest::onlyTheValueIsEditable_data() {
  QTest::addColumn<int>("column");
  QTest::addColumn<bool>("editable");
  QTest::newRow("key") << 0 << false;
  QTest::newRow("mark") << 1 << false;
  QTest::newRow("info") << 2 << false;
  QTest::newRow("value") << 3 << true;
}

void FieldGridModelTest::onlyTheValueIsEditable() {
  QFETCH(int, column);
  QFETCH(bool, editable);
  const QModelIndex index = model_->index(RowOf("firmanavn"), column);
  QCOMPARE(model_->flags(index).testFlag(Qt::ItemIsEditable), editable);
  QVERIFY(!model_->flags(index).testFlag(Qt::ItemIsUserCheckable));
  // setData itself must refuse the other columns, because a caller can reach it without asking
  // flags() first.
  QCOMPARE(model_->setData(index, QStringLiteral("Ny"), Qt::EditRole), editable);
}

void FieldGridModelTest::editIsKeptUntilTheRowIsLeftThenStored() {
  const int company = RowOf("firmanavn");
  // The spy must exist before the edit, as it records only signals sent after it was made.
  QSignalSpy changed(model_.get(), &QAbstractItemModel::dataChanged);

  QVERIFY(model_->setData(model_->index(company, kValueColumn), QStringLiteral("Ny Butik")));

  QVERIFY(IsEditingRow(company));
  QCOMPARE(model_->PendingEdit().value().key, std::string("firmanavn"));
  QCOMPARE(model_->index(company, kValueColumn).data().toString(), QStringLiteral("Ny Butik"));
  QVERIFY(!changed.isEmpty());
  // The grid already shows the new value while the table still has the catalogue's empty one; only
  // submit() writes it.
  QCOMPARE(StoredValue("firmanavn"), std::string());

  QVERIFY(model_->submit());

  QVERIFY(!IsEditingRow(company));
  QVERIFY(!model_->PendingEdit());
  QCOMPARE(StoredValue("firmanavn"), std::string("Ny Butik"));
  QCOMPARE(model_->index(company, kValueColumn).data().toString(), QStringLiteral("Ny Butik"));
}

void FieldGridModelTest::editOfAnotherRowStoresThePendingOneFirst() {
  QVERIFY(model_->setData(model_->index(RowOf("firmanavn"), kValueColumn), QStringLiteral("A")));
  // Only one edit can be pending, so starting on cvr_nummer first stores "A" in firmanavn. The "1"
  // is then the pending one, and its row in the table is still empty.
  QVERIFY(model_->setData(model_->index(RowOf("cvr_nummer"), kValueColumn), QStringLiteral("1")));
  QCOMPARE(StoredValue("firmanavn"), std::string("A"));
  QCOMPARE(StoredValue("cvr_nummer"), std::string());
  QVERIFY(IsEditingRow(RowOf("cvr_nummer")));
}

void FieldGridModelTest::editOfANoteRowIsDropped() {
  // A note accepts typing like any other value, and submit() reports success, but the old text
  // comes back. It is therefore read before the edit, to compare with afterwards.
  const int note = RowOf("notat_1");
  const QString noteText = model_->index(note, kValueColumn).data().toString();
  QVERIFY(model_->setData(model_->index(note, kValueColumn), QStringLiteral("Ny note")));
  QCOMPARE(model_->index(note, kValueColumn).data().toString(), QStringLiteral("Ny note"));
  QVERIFY(model_->submit());
  QCOMPARE(model_->index(note, kValueColumn).data().toString(), noteText);
}

void FieldGridModelTest::escapeDropsThePendingEdit() {
  const int company = RowOf("cvr_nummer");
  QVERIFY(model_->setData(model_->index(company, kValueColumn), QStringLiteral("999")));
  model_->revert();
  QVERIFY(!IsEditingRow(company));
  QCOMPARE(model_->index(company, kValueColumn).data().toString(), QString());
  // A submit after the revert shows that the edit is really gone: had it only been hidden, 999
  // would be stored now.
  QVERIFY(model_->submit());
  QCOMPARE(StoredValue("cvr_nummer"), std::string());
}

void FieldGridModelTest::textsCrossBetweenUtf8AndTheTablesCharacterSet() {
  const int company = RowOf("firmanavn");
  QVERIFY(model_->setData(model_->index(company, kValueColumn), QStringLiteral("Blåbær € Ω")));
  QVERIFY(model_->submit());
  // Stored as Windows-1252; what the set lacks becomes a question mark.
  QCOMPARE(StoredValue("firmanavn"), std::string("Bl\xe5"
                                                 "b\xe6r \x80 ?"));
  QCOMPARE(model_->index(company, kValueColumn).data().toString(), QStringLiteral("Blåbær € ?"));
}

void FieldGridModelTest::passwordIsMasked() {
  const QModelIndex password = model_->index(RowOf("password"), kValueColumn);
  QVERIFY(model_->IsSecretRow(password.row()));
  // The mask applies to display only. The edit role gives the real value, so an editor can start
  // from it.
  QCOMPARE(password.data(Qt::DisplayRole).toString(), QStringLiteral("****"));
  QCOMPARE(password.data(Qt::EditRole).toString(), QStringLiteral("1234"));
  QVERIFY(!model_->IsSecretRow(RowOf("firmanavn")));
}

void FieldGridModelTest::markIsACheckBox() {
  QCOMPARE(model_->index(RowOf("terminal_id"), 1).data(Qt::CheckStateRole).value<Qt::CheckState>(),
           Qt::Checked);
  // An unset mark shows an empty box.
  QCOMPARE(model_->index(RowOf("firmanavn"), 1).data(Qt::CheckStateRole).value<Qt::CheckState>(),
           Qt::Unchecked);
  QVERIFY(!model_->index(RowOf("firmanavn"), 0).data(Qt::CheckStateRole).isValid());
}

void FieldGridModelTest::reloadResetsTheModel() {
  QSignalSpy reset(model_.get(), &QAbstractItemModel::modelReset);
  database_->DeleteAllRows();
  // The model keeps its own copy of the rows, so emptying the table behind it changes nothing
  // before Reload.
  QCOMPARE(model_->rowCount(), kCatalogueRows);

  model_->Reload();

  QCOMPARE(reset.size(), 1);
  QCOMPARE(model_->rowCount(), 0);
}

void FieldGridModelTest::closedTableShowsNoRows() {
  database_->Close();
  model_->Reload();
  QCOMPARE(model_->rowCount(), 0);
  // The column titles do not depend on the table being open.
  QCOMPARE(model_->headerData(3, Qt::Horizontal, Qt::DisplayRole).toString(),
           QString::fromUtf8(kValueColumnTitle));
}

// The edit meets the damage as it is stored: the model hands on the one
// message of the replacement, and shows the new, empty table.
void FieldGridModelTest::editOfADamagedTableReplacesItAndSaysSoOnce() {
  // The table from init() is closed first, so the same database object can open the damaged one.
  // The model keeps pointing to that object throughout.
  database_->Close();
  model_->Reload();
  testing::ScratchFolder damaged;
  testing::LeaveTableWithDamagedKeyIndex(damaged.path(), {"firmanavn", "top"});
  OpenFieldDatabase(*database_, damaged.path());
  model_->Reload();
  // Both rows can still be read; the damage is met only when a value is stored.
  QCOMPARE(model_->rowCount(), 2);
  QSignalSpy failed(model_.get(), &FieldGridModel::storeFailed);

  QVERIFY(model_->setData(model_->index(RowOf("top"), kValueColumn), QStringLiteral("5")));
  // submit() returns true even though the value was not stored in the old table; the failure is
  // told through the signal alone.
  QVERIFY(model_->submit());

  QCOMPARE(failed.size(), 1);
  const QString message = failed.at(0).at(0).toString();
  // Only the first line of the message is compared, so any text after it is left open.
  QCOMPARE(message.section(QLatin1Char('\n'), 0, 0),
           QString::fromStdString(FillIn(
               kDamagedTableReplacedMessage,
               {PathText(damaged.path() / "PELRAX_JSON.sqlite"),
                PathText(damaged.path() / "PELRAX_JSON.sqlite.beskadiget"), kLoadButtonText})));
  QCOMPARE(model_->rowCount(), 0);
  QVERIFY(database_->IsOpen());
  // The local folder is destroyed when this function ends, before cleanup() resets the database,
  // so the table in it must be closed here.
  database_->Close();
}

}  // namespace pelrax

QTEST_MAIN(pelrax::FieldGridModelTest)
#include "field_grid_model_test.moc"
