// The value editor's right-click menu, in Danish.
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>

#include "main_window_fixture.h"

namespace pelrax {

class MainWindowValueMenuTest : public MainWindowFixture {
  Q_OBJECT

 private slots:
  void valueEditorMenuSpeaksDanish_data();
  void valueEditorMenuSpeaksDanish();
};

void MainWindowValueMenuTest::valueEditorMenuSpeaksDanish_data() {
  QTest::addColumn<QByteArray>("key");
  QTest::newRow("a value") << QByteArray("firmanavn");
  QTest::newRow("the password") << QByteArray("password");
}

// The value editor's right-click menu speaks Qt's own Danish, which the
// program carries in itself: the editor opened from the keyboard, the menu
// as a right-click in it opens it.
void MainWindowValueMenuTest::valueEditorMenuSpeaksDanish() {
  QFETCH(QByteArray, key);
  PutSetupFile(CompleteFile());
  StartWindow();
  Load();
  ClickCell(RowOf(key.constData()), GridColumn::Value);
  testing::PressKey(Qt::Key_F2);
  auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
  QVERIFY(editor != nullptr);

  const QPoint point = editor->rect().center();
  QContextMenuEvent rightClick(QContextMenuEvent::Mouse, point, editor->mapToGlobal(point));
  QApplication::sendEvent(editor, &rightClick);
  QMenu* menu = nullptr;
  QTRY_VERIFY((menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) != nullptr);
  QStringList shown;
  // The text before the tab; the shortcut after it, where the system shows
  // shortcuts in menus, is the key's name.
  for (const QAction* action : menu->actions())
    shown << action->text().section(QLatin1Char('\t'), 0, 0);
  menu->close();

  // Undo, Redo, Cut, Copy, Paste, Delete, Select All, with the separators.
  const QStringList danish =
      QString::fromUtf8("&Fortryd|&Omgør||K&lip|&Kopiér|&Sæt ind|Slet||Markér alt")
          .split(QLatin1Char('|'));
  QCOMPARE(shown, danish);
  QVERIFY(Grid()->IsEditing());
}

}  // namespace pelrax

QTEST_MAIN(pelrax::MainWindowValueMenuTest)
#include "main_window_value_menu_test.moc"
