// The menu machinery (opening rules, on/off items, shortcut dispatch, key routing of a window)
// and the main window's menus as data.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "main_window/menus.h"
#include "tests/main_window_fixture.h"
#include "tool_windows/choose_verses_window.h"
#include "tool_windows/notebook_window.h"
#include "tool_windows/phrase_list_window.h"
#include "tool_windows/word_table_window.h"
#include "ui/application.h"
#include "ui/form.h"
#include "ui/menu.h"
#include "ui/scripted_host.h"
#include "ui/utf.h"

namespace {

using ui::MenuItem;
using ui::ShortCut;

// A bare window with a key log, for the machinery.
struct MachineryTest : ::testing::Test {
  // Members are built in this order and destroyed in reverse. The application needs the host and
  // the window needs the application, so they cannot be reordered.
  ui::ScriptedHost host;
  ui::Application app{host};
  ui::Form form{app, u"Form"};
  std::vector<std::string> log;

  // Gives the item a handler that writes its name to the log. On an item with a submenu that
  // handler is the opening rule, on a leaf it is the command. The name is captured by value
  // because the parameter is gone when the handler runs. Returning the item lets the call wrap an
  // Add.
  MenuItem& logged(MenuItem& it, std::string name) {
    it.OnClick = [this, name] { log.push_back(name); };
    return it;
  }
};

TEST_F(MachineryTest, ShortcutOpensEnclosingMenusOutermostFirstThenRunsTheCommand) {
  ui::MainMenu& menu = form.MakeMainMenu(u"Main");
  MenuItem& outer = logged(menu.Items.Add(u"Outer", u"outer"), "outer rule");
  MenuItem& inner = logged(outer.Add(u"Inner", u"inner"), "inner rule");
  logged(inner.Add(u"Leaf", u"leaf", ShortCut(ui::VK_F6, 0)), "leaf");
  logged(outer.Add(u"Other", u"other", ShortCut(ui::VK_F7, 0)), "other");

  // The dispatcher finds the leaf two levels down and then acts as if the user had opened each
  // menu on the way, so the log shows the rules from the outside in and the command last.
  EXPECT_TRUE(menu.DispatchShortCut(ShortCut(ui::VK_F6, 0)));
  EXPECT_EQ(log, (std::vector<std::string>{"outer rule", "inner rule", "leaf"}));
  log.clear();
  // This item hangs directly under the outer menu. The inner menu is not on its way, so the inner
  // rule must not appear in the log.
  EXPECT_TRUE(menu.DispatchShortCut(ShortCut(ui::VK_F7, 0)));
  EXPECT_EQ(log, (std::vector<std::string>{"outer rule", "other"}));
  log.clear();
  // False means that no item carries the key and others may have it. The modifier is part of the
  // shortcut, so F6 with Shift does not match plain F6.
  EXPECT_FALSE(menu.DispatchShortCut(ShortCut(ui::VK_F8, 0)));
  EXPECT_FALSE(menu.DispatchShortCut(ShortCut(ui::VK_F6, ui::ssShift)));
  EXPECT_TRUE(log.empty());
}

TEST_F(MachineryTest, CommandRunsOnlyWhenEveryLevelIsEnabledAfterTheRules) {
  ui::MainMenu& menu = form.MakeMainMenu(u"Main");
  MenuItem& outer = menu.Items.Add(u"Outer", u"outer");
  MenuItem& inner = outer.Add(u"Inner", u"inner");
  MenuItem& leaf = logged(inner.Add(u"Leaf", u"leaf", ShortCut('D', ui::ssCtrl)), "leaf");
  // The rules capture both flags by reference and read them when they run, so each step below
  // changes a flag instead of hanging new handlers.
  bool leafOn = true, innerOn = true;
  outer.OnClick = [&] { log.push_back("outer rule"); inner.Enabled = innerOn; };
  inner.OnClick = [&] { log.push_back("inner rule"); leaf.Enabled = leafOn; };
  const ui::TShortCut key = ShortCut('D', ui::ssCtrl);

  // The rule of the inner menu disables the item: the key is taken, nothing runs.
  leafOn = false;
  // True says that the key belongs to an item of the menu, not that a command ran. A caller must
  // not take it as a sign of success.
  EXPECT_TRUE(menu.DispatchShortCut(key));
  EXPECT_EQ(log, (std::vector<std::string>{"outer rule", "inner rule"}));
  // The outer rule disables the inner submenu: its rule does not run.
  log.clear();
  leafOn = true;
  innerOn = false;
  EXPECT_TRUE(menu.DispatchShortCut(key));
  EXPECT_EQ(log, (std::vector<std::string>{"outer rule"}));
  // A disabled top-level menu is not opened at all.
  log.clear();
  innerOn = true;
  outer.Enabled = false;
  EXPECT_TRUE(menu.DispatchShortCut(key));
  EXPECT_TRUE(log.empty());
  // The rules re-enable what was disabled before: the command runs.
  outer.Enabled = true;
  // Both levels are off before the key arrives, and both flags are true, so the outer rule turns
  // the inner menu on and the inner rule turns the leaf on. Checking the leaf before running the
  // rules would wrongly drop the command. The outermost menu has no rule above it and had to be
  // enabled by hand.
  leaf.Enabled = false;
  inner.Enabled = false;
  EXPECT_TRUE(menu.DispatchShortCut(key));
  EXPECT_EQ(log, (std::vector<std::string>{"outer rule", "inner rule", "leaf"}));
}

TEST_F(MachineryTest, AnInnerRuleThatDisablesAnOuterMenuStopsTheCommand) {
  ui::MainMenu& menu = form.MakeMainMenu(u"Main");
  MenuItem& outer = menu.Items.Add(u"Outer", u"outer");
  MenuItem& inner = outer.Add(u"Inner", u"inner");
  logged(inner.Add(u"Leaf", u"leaf", ShortCut(ui::VK_F9, 0)), "leaf");
  // The outer menu has already been opened when this rule turns it off. The command must still not
  // run, so each level is checked again after the last rule, not just on the way down.
  inner.OnClick = [&] { outer.Enabled = false; };
  EXPECT_TRUE(menu.DispatchShortCut(ShortCut(ui::VK_F9, 0)));
  EXPECT_TRUE(log.empty());
}

TEST_F(MachineryTest, OnOffItemFlipsBeforeItsCommandAndNotWhileDisabled) {
  ui::PopupMenu& menu = form.MakePopupMenu(u"Popup");
  MenuItem& sw = menu.Items.Add(u"Switch", u"switch");
  sw.AutoCheck = true;
  std::vector<bool> seen;
  // The handler stores the mark as it finds it, which proves that the flip comes first: the first
  // click sees true and the second false.
  sw.OnClick = [&] { seen.push_back(sw.Checked); };
  sw.Click();
  sw.Click();
  sw.Enabled = false;
  sw.Click();
  // Two entries for three clicks: the click on the disabled item neither runs the handler nor
  // turns the mark on again.
  EXPECT_EQ(seen, (std::vector<bool>{true, false}));
  EXPECT_FALSE(sw.Checked);
}

TEST_F(MachineryTest, ContextMenuShortcutRunsItsOpeningRuleFirst) {
  ui::PopupMenu& menu = form.MakePopupMenu(u"Popup");
  MenuItem& leaf = logged(menu.Items.Add(u"Leaf", u"leaf", ShortCut('C', ui::ssCtrl)), "leaf");
  // A context menu has no enclosing item to carry a rule, so its opening rule is OnPopup. A
  // shortcut has to run it just as opening the menu by mouse would.
  menu.OnPopup = [&] { log.push_back("popup rule"); };
  EXPECT_TRUE(menu.DispatchShortCut(ShortCut('C', ui::ssCtrl)));
  EXPECT_EQ(log, (std::vector<std::string>{"popup rule", "leaf"}));
  log.clear();
  // This rule replaces the logging one, so an empty log now means that the leaf did not run. A
  // hidden item is treated like a disabled one: the key is taken and nothing happens.
  menu.OnPopup = [&] { leaf.Visible = false; };
  EXPECT_TRUE(menu.DispatchShortCut(ShortCut('C', ui::ssCtrl)));
  EXPECT_TRUE(log.empty());
}

TEST_F(MachineryTest, DisabledSubmenuDoesNotRunItsRuleWhenOpened) {
  ui::MainMenu& menu = form.MakeMainMenu(u"Main");
  MenuItem& sub = logged(menu.Items.Add(u"Sub", u"sub"), "rule");
  sub.Add(u"Leaf", u"leaf");
  // The first opening puts one entry in the log. The second, with the submenu disabled, must add
  // none, so one entry is the expected total.
  ui::OpenSubmenu(sub);
  sub.Enabled = false;
  ui::OpenSubmenu(sub);
  EXPECT_EQ(log, (std::vector<std::string>{"rule"}));
}

// The window's key routing: main menu, context menus of the focused control and its parents,
// the action shortcuts, and only then the window's own key preview.
TEST_F(MachineryTest, WindowRoutesMenuShortcutsBeforeActionsAndKeyPreview) {
  ui::MainMenu& main = form.MakeMainMenu(u"Main");
  ui::PopupMenu& popup = form.MakePopupMenu(u"Popup");
  MenuItem& sub = main.Items.Add(u"Sub", u"sub");
  MenuItem& exportItem = logged(sub.Add(u"Export", u"export", ShortCut(ui::VK_F4, ui::ssAlt)), "export");
  logged(popup.Items.Add(u"Copy", u"copy", ShortCut('C', ui::ssCtrl)), "popup copy");
  auto& panel = form.Make<ui::Panel>(u"Panel");
  auto& edit = form.Make<ui::Edit>(u"Edit", &panel);
  // The context menu hangs on the panel and not on the edit box inside it, so Ctrl+C is found only
  // if the search goes on from the focused control to its parent.
  panel.Popup = &popup;
  form.KeyPreview = true;
  // The handler answers false for keys that are not its own, and that lets them travel on to the
  // key preview. Answering true would stop the key here.
  form.OnActionShortCut = [&](ui::TShortCut sc) {
    if (sc != ShortCut('C', ui::ssCtrl) && sc != ShortCut('A', ui::ssCtrl)) return false;
    log.push_back("action");
    return true;
  };
  form.OnKeyDown = [&](ui::Word& key, ui::TShiftState) { log.push_back("preview " + std::to_string(key)); };
  form.Show();

  // Ctrl+C: the context menu of the focused control's parent takes it; elsewhere the action.
  edit.SetFocus();
  // The context menu carries Ctrl+C but not Ctrl+A, so with the same focus the first key goes to
  // the menu and the second to the action.
  EXPECT_TRUE(form.KeyDown('C', ui::ssCtrl));
  EXPECT_TRUE(form.KeyDown('A', ui::ssCtrl));
  // Without a focused control there is no context menu to look through, and the same Ctrl+C now
  // reaches the action.
  form.FocusControl(nullptr);
  EXPECT_TRUE(form.KeyDown('C', ui::ssCtrl));
  EXPECT_EQ(log, (std::vector<std::string>{"popup copy", "action", "action"}));
  log.clear();

  // Alt+F4 belongs to the menu item: it runs it, and while the item is disabled it does
  // nothing at all; the window never closes from it and the preview never sees it.
  EXPECT_TRUE(form.KeyDown(ui::VK_F4, ui::ssAlt));
  // The rule runs when the menu is opened for the second Alt+F4 and switches the item off just
  // before its command would run. The log therefore still holds a single export.
  sub.OnClick = [&] { exportItem.Enabled = false; };
  EXPECT_TRUE(form.KeyDown(ui::VK_F4, ui::ssAlt));
  EXPECT_EQ(log, (std::vector<std::string>{"export"}));
  EXPECT_TRUE(form.Showing());
  log.clear();

  // Keys no menu or action carries reach the preview.
  EXPECT_FALSE(form.KeyDown(ui::VK_DELETE, 0));
  EXPECT_EQ(log, (std::vector<std::string>{"preview 46"}));
}

TEST(ShortCutTextTest, NamesTheKeysAsTheMenusShowThem) {
  EXPECT_EQ(ui::ShortCutToText(ShortCut(ui::VK_F1, 0)), u"F1");
  EXPECT_EQ(ui::ShortCutToText(ShortCut(ui::VK_F11, ui::ssCtrl)), u"Ctrl+F11");
  EXPECT_EQ(ui::ShortCutToText(ShortCut(ui::VK_F4, ui::ssAlt)), u"Alt+F4");
  EXPECT_EQ(ui::ShortCutToText(ShortCut('D', ui::ssCtrl)), u"Ctrl+D");
  // An item without a shortcut holds 0 and shows no text. The item tables further down rely on
  // this when they give an empty shortcut.
  EXPECT_EQ(ui::ShortCutToText(0), u"");
}

// ---- The main window's menus as data ----

struct Unit1MenusTest : ::testing::Test {
  ui::ScriptedHost host;
  ui::Application app{host};
  ui::Form form{app, u"TForm1"};
  Unit1Menus m;
  // The menus are built on a bare window without the main window's own code, so the tests on this
  // fixture see captions and states as the builder leaves them.
  void SetUp() override { BuildUnit1Menus(form, m); }

  // Counts what is below the item, not the item itself. Each child adds one plus its own subtree,
  // and separators count like other items.
  static int countItems(const MenuItem& it) {
    int n = 0;
    for (int i = 0; i < it.Count(); ++i) n += 1 + countItems(it[i]);
    return n;
  }
  // Puts each item in the list before the items of its submenu, going down the tree in menu order.
  // The root is not added.
  static void collect(const MenuItem& it, std::vector<const MenuItem*>& out) {
    for (int i = 0; i < it.Count(); ++i) {
      out.push_back(&it[i]);
      collect(it[i], out);
    }
  }
  // Joins the main menu and the five context menus in one list, so that a check over it covers the
  // whole window. A new menu has to be added here to be covered.
  std::vector<const MenuItem*> all() {
    std::vector<const MenuItem*> out;
    collect(m.MainMenu1->Items, out);
    for (ui::PopupMenu* p : {m.PopupMenu1, m.PopupMenu2, m.PopupMenu3, m.PopupMenu4, m.PopupMenu5})
      collect(p->Items, out);
    return out;
  }
};

TEST_F(Unit1MenusTest, HoldsEveryItemOnceUnderItsOwnName) {
  EXPECT_EQ(form.Menu, m.MainMenu1);
  // The figures include submenus and separators. The first context menu, for example, has 18
  // entries of its own and three submenus of seven, 18 + 21 = 39. The totals add up to 57 + 39 +
  // 12 + 3 + 7 = 118, the number of names expected below.
  EXPECT_EQ(countItems(m.MainMenu1->Items), 57);
  EXPECT_EQ(countItems(m.PopupMenu1->Items), 39);
  EXPECT_EQ(countItems(m.PopupMenu2->Items), 12);
  EXPECT_EQ(countItems(m.PopupMenu3->Items), 3);
  EXPECT_EQ(countItems(m.PopupMenu4->Items), 7);
  EXPECT_EQ(countItems(m.PopupMenu5->Items), 0);
  std::set<std::u16string> names;
  // insert reports false for a name that is already in the set, so two items sharing a name are
  // caught even when they stand in different menus.
  for (const MenuItem* it : all()) EXPECT_TRUE(names.insert(it->Name).second) << "twice";
  EXPECT_EQ(names.size(), 118u);
  // Every member points at the item of its name, in its menu.
  EXPECT_EQ(m.MainMenu1->Find(u"N310"), m.N310);
  EXPECT_EQ(m.PopupMenu1->Find(u"N72"), m.N72);
  EXPECT_EQ(m.PopupMenu2->Find(u"N107"), m.N107);
  EXPECT_EQ(m.PopupMenu4->Find(u"N100"), m.N100);
  // Finding an item by name does not say where it hangs, so the parent is checked for one item in
  // a submenu of the table menu and one in the copy menu.
  EXPECT_EQ(m.N72->Parent(), m.N66);
  EXPECT_EQ(m.N38->Parent(), m.N37);
}

TEST_F(Unit1MenusTest, ShortcutsFollowTheKeyboardMap) {
  using ui::ssAlt;
  using ui::ssCtrl;
  // The function keys have consecutive codes, so F11 is the code of F1 plus 10. The argument is
  // the number printed on the key, counted from 1.
  auto F = [](int n) { return static_cast<ui::Word>(ui::VK_F1 + n - 1); };
  std::map<std::u16string, ui::TShortCut> expected = {
      {u"N108", ShortCut(F(1), 0)},  {u"N1", ShortCut(F(6), 0)},   {u"N2", ShortCut(F(7), 0)},
      {u"N3", ShortCut(F(8), 0)},    {u"N5", ShortCut(F(9), 0)},   {u"N4", ShortCut(F(10), 0)},
      {u"N13", ShortCut(F(11), 0)},  {u"N15", ShortCut(F(12), 0)},
  };
  // The place in the list is the key: entry 0 belongs to F1 and entry 11 to F12. Moving a name
  // within the list gives it a different key.
  const char16_t* ctrlF[12] = {u"N22", u"N28", u"N29", u"N30", u"N18", u"N9",
                               u"N10", u"N11", u"N17", u"N43", u"N6",  u"N12"};
  const char16_t* altF[12] = {u"N26", u"N35", u"N36", u"N38", u"N39", u"N40",
                              u"N33", u"N34", u"N24", u"N25", u"N31", u"N45"};
  for (int i = 0; i < 12; ++i) {
    expected[ctrlF[i]] = ShortCut(F(i + 1), ssCtrl);
    expected[altF[i]] = ShortCut(F(i + 1), ssAlt);
  }
  const std::pair<char, const char16_t*> ctrlLetters[] = {
      {'D', u"N51"}, {'E', u"N77"}, {'F', u"N48"},  {'G', u"N49"}, {'H', u"N210"},
      {'K', u"N27"}, {'L', u"N310"}, {'N', u"N78"}, {'T', u"N44"}, {'C', u"Copy1"}, {'A', u"N100"}};
  for (auto [c, name] : ctrlLetters) expected[name] = ShortCut(static_cast<ui::Word>(c), ssCtrl);
  // Eight plain keys, twenty-four with Ctrl or Alt and eleven letters make 43. A name written
  // twice would overwrite its first entry in the map and leave fewer, so this guards the table
  // before it is used.
  ASSERT_EQ(expected.size(), 43u);

  std::set<ui::TShortCut> seen;
  for (const MenuItem* it : all()) {
    auto e = expected.find(it->Name);
    // An item that is not in the table must have no shortcut at all, so a key added to the menus
    // without an entry here fails the test.
    ui::TShortCut want = e == expected.end() ? 0 : e->second;
    EXPECT_EQ(it->ShortCut, want) << std::string(it->Name.begin(), it->Name.end());
    if (it->ShortCut) {
      // The same key on two items would leave one of them out of reach, so the check runs across
      // the six menus together.
      EXPECT_TRUE(seen.insert(it->ShortCut).second) << "shortcut used twice";
    }
  }
}

TEST_F(Unit1MenusTest, StartingStatesSwitchesAndPositions) {
  // On/off switches and their starting marks.
  const std::pair<MenuItem*, bool> switches[] = {{m.N87, true},   {m.N89, false}, {m.N88, false},
                                                 {m.N104, false}, {m.N105, true}, {m.N106, true},
                                                 {m.N103, false}, {m.N99, false}};
  int autoChecks = 0;
  for (const MenuItem* it : all()) autoChecks += it->AutoCheck;
  // Counts the switches over the whole window. With the eight listed above this proves that no
  // further item flips by itself.
  EXPECT_EQ(autoChecks, 8);
  for (auto [it, on] : switches) {
    EXPECT_TRUE(it->AutoCheck);
    EXPECT_EQ(it->Checked, on);
  }
  // Hidden at start: the nabra items, the table search item and the letter-value switches.
  std::set<const MenuItem*> hiddenItems;
  for (const MenuItem* it : all())
    if (!it->Visible) hiddenItems.insert(it);
  // Comparing whole sets works both ways: an item hidden by mistake and one shown by mistake both
  // fail.
  EXPECT_EQ(hiddenItems, (std::set<const MenuItem*>{m.N01, m.N46, m.N02, m.N86, m.N103, m.N99}));
  std::set<const MenuItem*> disabled;
  for (const MenuItem* it : all())
    if (!it->Enabled) disabled.insert(it);
  // The program starts with the verse table, where the surah statistics have nothing to work on.
  EXPECT_EQ(disabled, (std::set<const MenuItem*>{m.N20}));

  // Positions the opening rules rely on.
  EXPECT_EQ(m.N26->MenuIndex(), 0);
  EXPECT_EQ(m.N41->MenuIndex(), 8);
  EXPECT_EQ(m.N33->MenuIndex(), 9);
  EXPECT_EQ(m.N9->MenuIndex(), 0);
  EXPECT_EQ(m.N45->MenuIndex(), 8);
  EXPECT_EQ(m.N14->MenuIndex(), 9);
  EXPECT_EQ(m.N30->MenuIndex(), 17);
  EXPECT_EQ(m.N78->MenuIndex(), 18);
  EXPECT_EQ(m.N46->MenuIndex(), 6);
  // The three filter submenus are built alike: seven entries from the rank to the repetition
  // count, so a position means the same column in each of them.
  for (MenuItem* sub : {m.N58, m.N59, m.N66}) {
    ASSERT_EQ(sub->Count(), 7);
    EXPECT_EQ((*sub)[0].Caption, u"رقم الترتيب");
    EXPECT_EQ((*sub)[6].Caption, u"التكرار");
  }
  EXPECT_TRUE(m.N42->IsSeparator());
  EXPECT_TRUE(m.N102->IsSeparator());

  // Captions keep their blanks exactly.
  EXPECT_EQ(m.N6->Caption, u"إحصاء حروف الجدول  ");
  EXPECT_EQ(m.N27->Caption, u"قواعد الإحصاء        ");
  EXPECT_EQ(m.N31->Caption, u"السور التي تبدأ بـ   وتنتهي بـ      ");
  EXPECT_EQ(m.N86->Caption, u"بحث في الآيات الموجودة في الجدول فقط        Ctrl+Enter");
  // Combining marks in their written order: damma, then shadda before fatha.
  EXPECT_EQ(m.N99->Caption, u"\u062D\u0633\u0627\u0628 \u0627\u0644\u062C\u064F\u0645\u0651\u064E\u0644");
  EXPECT_EQ(m.N12->Hint, u"Ctrl+F12");
  EXPECT_EQ(m.N6->Hint, u"Ctrl+F11");
}

// ---- The main window: opening rules and keys ----

using MainMenusTest = ShownMainWindow;

TEST_F(MainMenusTest, AltF4ExportsTheVerseTableAndNeverClosesTheWindow) {
  int exports = 0;
  // Ties the counter to the item, so the test can tell whether the command ran without looking at
  // an exported file.
  probe(f.N38, exports);
  // Verse table with a verse shown: the export with the verse text runs.
  EXPECT_TRUE(f.KeyDown(ui::VK_F4, ui::ssAlt));
  EXPECT_EQ(exports, 1);
  EXPECT_TRUE(f.Showing());
  // Surah table: the copy menu's rule disables it; the key does nothing at all.
  f.BitBtn2->Click();
  ASSERT_FALSE(f.Unit1.ayat);
  // The answer is still true: the key belongs to the item even while the item is disabled. Were it
  // passed on, Alt+F4 could end up closing the window.
  EXPECT_TRUE(f.KeyDown(ui::VK_F4, ui::ssAlt));
  EXPECT_EQ(exports, 1);
  // Both exports that include the verse text are off in the surah table. The export of the
  // selected rows without that text stays on.
  EXPECT_FALSE(f.N38->Enabled);
  EXPECT_FALSE(f.N40->Enabled);
  EXPECT_TRUE(f.N39->Enabled);
  EXPECT_TRUE(f.Showing());
  EXPECT_FALSE(program.Application().Terminated());
}

// One item of a window's menus as it should stand: the menu (or the item that opens the submenu)
// it stands in, its name (empty for a separator that has none), its caption character for
// character (nullptr for a separator) and the shortcut the menu shows. Listed in menu order.
struct MenuEntry {
  // The name of a menu for a top entry, or the name of the item whose submenu holds the entry.
  // Entries are grouped by this field, so it must match exactly.
  const char16_t* parent;
  const char16_t* name;
  const char16_t* caption;
  // The text as the menu displays it, such as Alt+F4, or an empty text for an item without a key.
  // It is never null, because it is compared for separators too.
  const char16_t* shortcut;
};

// Compares the menus, each given under its name, item by item with the entries: every menu and
// submenu holds exactly the entries listed for it, in their order.
void ExpectMenus(const std::vector<std::pair<std::u16string, const MenuItem*>>& menus,
                 const std::vector<MenuEntry>& entries) {
  // Items as found in the menus, gathered under the name of their parent in menu order. A key
  // arises only when a parent has a child, so plain items and an empty menu leave no entry.
  std::map<std::u16string, std::vector<const MenuItem*>> held;
  // The walk calls itself, and a plain lambda has no name to call from inside, hence the
  // std::function captured by reference.
  std::function<void(const std::u16string&, const MenuItem&)> walk = [&](const std::u16string& parent,
                                                                          const MenuItem& menu) {
    for (int i = 0; i < menu.Count(); ++i) {
      held[parent].push_back(&menu[i]);
      walk(menu[i].Name, menu[i]);
    }
  };
  for (const auto& [name, root] : menus) walk(name, *root);
  std::map<std::u16string, std::vector<const MenuEntry*>> listed;
  for (const MenuEntry& e : entries) listed[e.parent].push_back(&e);
  // Finds menus that hold items but have no entries in the table. The loop below goes through the
  // listed parents and would not notice them.
  for (const auto& [parent, items] : held) EXPECT_TRUE(listed.count(parent)) << "not listed: " << ui::ToUtf8(parent);
  for (const auto& [parent, expected] : listed) {
    SCOPED_TRACE(ui::ToUtf8(parent));
    // Asking for a parent that was not found creates an empty list for it, so a submenu missing
    // from the window shows up as a difference in size.
    const std::vector<const MenuItem*>& items = held[parent];
    // Must be fatal, because the loop indexes both lists together. It leaves the function, so the
    // menus that follow are not compared in that run.
    ASSERT_EQ(items.size(), expected.size());
    for (size_t i = 0; i < items.size(); ++i) {
      const MenuEntry& e = *expected[i];
      const MenuItem& it = *items[i];
      SCOPED_TRACE(ui::ToUtf8(it.Name));
      // An empty name means that the name is not checked. The nameless separators of the notebook
      // menu need this.
      if (*e.name) {
        EXPECT_EQ(it.Name, e.name);
      }
      // A null caption stands for a separator and anything else for a real item, so a separator
      // that turned into an item fails here as well.
      EXPECT_EQ(it.IsSeparator(), e.caption == nullptr);
      if (e.caption) {
        EXPECT_EQ(it.Caption, e.caption);
      }
      EXPECT_EQ(ui::ShortCutToText(it.ShortCut), e.shortcut);
    }
  }
}

// Every item of the shown main window's menus; the whole-table letters item with the caption the
// window gives it when it is created.
TEST_F(MainMenusTest, EveryItemHasItsCaptionShortcutAndPlace) {
  // Only the order within one parent matters, since the entries are grouped before they are
  // compared. That is why the three filter submenus can be listed side by side, row by row.
  const std::vector<MenuEntry> items = {
      {u"MainMenu1", u"N108", u"حول البرنامج", u"F1"},
      {u"MainMenu1", u"N27", u"قواعد الإحصاء        ", u"Ctrl+K"},
      {u"MainMenu1", u"N44", u"الحاسبة      ", u"Ctrl+T"},
      {u"MainMenu1", u"N12", u"تحليل الأعداد      ", u"Ctrl+F12"},
      {u"MainMenu1", u"N37", u"نسخ البيانات      ", u""},
      {u"MainMenu1", u"N6", u"إحصاء حروف الجدول       ", u"Ctrl+F11"},
      {u"MainMenu1", u"N20", u"إحصاء السور      ", u""},
      {u"MainMenu1", u"N8", u"إحصاء الآيات      ", u""},
      {u"MainMenu1", u"N7", u"إحصاء الكلمات والحروف      ", u""},
      {u"N37", u"N26", u"نسخ ما في مربع العرض", u"Alt+F1"},
      {u"N37", u"N35", u"نسخ ما في مربع الحروف", u"Alt+F2"},
      {u"N37", u"N42", nullptr, u""},
      {u"N37", u"N36", u"نسخ ما في جدول الآيات أو السور بدون نص الآية الكريمة", u"Alt+F3"},
      {u"N37", u"N38", u"نسخ ما في جدول الآيات مع نص الآية الكريمة", u"Alt+F4"},
      {u"N37", u"N32", nullptr, u""},
      {u"N37", u"N39", u"نسخ الأسطر المحددة من جدول الآيات أو السور بدون نص الآية الكريمة      ", u"Alt+F5"},
      {u"N37", u"N40", u"نسخ الأسطر المحددة من جدول الآيات مع نص الآية الكريمة", u"Alt+F6"},
      {u"N37", u"N41", nullptr, u""},
      {u"N37", u"N33", u"نسخ القرآن كاملا بفصل واو العطف", u"Alt+F7"},
      {u"N37", u"N34", u"نسخ القرآن كاملا بدمج واو العطف", u"Alt+F8"},
      {u"N20", u"N24", u"السور التي تبدأ بـ", u"Alt+F9"},
      {u"N20", u"N25", u"السور التي تنتهي بـ", u"Alt+F10"},
      {u"N20", u"N31", u"السور التي تبدأ بـ   وتنتهي بـ      ", u"Alt+F11"},
      {u"N20", u"N01", u"السور التي يوجد بها رمز النبرة", u""},
      {u"N8", u"N1", u"إحصاء الآيات التي تبدأ بـ", u"F6"},
      {u"N8", u"N2", u"إحصاء الآيات التي تنتهي بـ", u"F7"},
      {u"N8", u"N3", u"إحصاء الآيات التي تبدأ بـ  وتنتهي بـ", u"F8"},
      {u"N8", u"N16", nullptr, u""},
      {u"N8", u"N5", u"إحصاء الآيات التي عدد حروفها ...", u"F9"},
      {u"N8", u"N4", u"إحصاء الآيات التي عدد كلماتها ...", u"F10"},
      {u"N8", u"N46", u"إحصاء الآيات التي يوجد بها رمز النبرة", u""},
      {u"N8", u"N51", u"إحصاء كل الآيات المطابقة للآية المعروضة", u"Ctrl+D"},
      {u"N8", u"N77", u"إحصاء كل الآيات التي تحوي الآية المعروضة       ", u"Ctrl+E"},
      {u"N8", u"N50", nullptr, u""},
      {u"N8", u"N48", u"إحصاء الآيات دون تكرار", u"Ctrl+F"},
      {u"N8", u"N49", u"إحصاء الآيات المكررة", u"Ctrl+G"},
      {u"N8", u"N210", u"إحصاء الآيات التي تكررت", u"Ctrl+H"},
      {u"N8", u"N310", u"إحصاء الآيات التي لم تتكرر", u"Ctrl+L"},
      {u"N7", u"N9", u"إحصاء الكلمات التي تبدأ بـ", u"Ctrl+F6"},
      {u"N7", u"N10", u"إحصاء الكلمات التي تنتهي بـ", u"Ctrl+F7"},
      {u"N7", u"N11", u"إحصاء الكلمات التي تبدأ بـ  وتنتهي بـ", u"Ctrl+F8"},
      {u"N7", u"N19", nullptr, u""},
      {u"N7", u"N17", u"إحصاء الكلمات التي عدد حروفها ...", u"Ctrl+F9"},
      {u"N7", u"N18", u"إحصاء الكلمات التي يوجد بها ...", u"Ctrl+F5"},
      {u"N7", u"N02", u"إحصاء الكلمات التي يوجد بها رمز النبرة", u""},
      {u"N7", u"N43", u"إحصاء الكلمات التي تحوي الحروف مع مراعاة الترتيب", u"Ctrl+F10"},
      {u"N7", u"N45", u"إحصاء الكلمات التي تحوي الحروف دون مراعاة الترتيب       ", u"Alt+F12"},
      {u"N7", u"N14", nullptr, u""},
      {u"N7", u"N13", u"فرز كلمات كل الآيات المعروضة في الجدول", u"F11"},
      {u"N7", u"N15", u"فرز كلمات الآية أو السورة المختارة في مربع العرض", u"F12"},
      {u"N7", u"N21", nullptr, u""},
      {u"N7", u"N22", u"البحث عن الكلمة رقم ...في مربع العرض", u"Ctrl+F1"},
      {u"N7", u"N28", u"البحث عن الكلمة رقم ...في جدول الآيات", u"Ctrl+F2"},
      {u"N7", u"N23", nullptr, u""},
      {u"N7", u"N29", u"البحث عن الحرف رقم ...في مربع العرض", u"Ctrl+F3"},
      {u"N7", u"N30", u"البحث عن الحرف رقم ...في جدول الآيات", u"Ctrl+F4"},
      {u"N7", u"N78", u"للبحث متعدد الكلمات أو العبارات", u"Ctrl+N"},
      {u"PopupMenu1", u"N73", u"عكس الترتيب الحالي", u""},
      {u"PopupMenu1", u"N79", u"عرض الآيات المكملة", u""},
      {u"PopupMenu1", u"N84", u"الترتيب حسب رقم الآية", u""},
      {u"PopupMenu1", u"N83", nullptr, u""},
      {u"PopupMenu1", u"N97", u"حذف الآيات المحددة", u""},
      {u"PopupMenu1", u"N98", u"حذف الس\u064Fور المحددة", u""},
      {u"PopupMenu1", u"N58", u"الحصر بين عددين", u""},
      {u"PopupMenu1", u"N59", u"إستثناء حصر العددين", u""},
      {u"PopupMenu1", u"N66", u"قابلية القسمة على", u""},
      {u"PopupMenu1", u"N85", nullptr, u""},
      {u"PopupMenu1", u"N93", u"الحفظ المؤقت لجدول الآيات", u""},
      {u"PopupMenu1", u"N94", u"إسترجاع جدول الآيات المحفوظ", u""},
      {u"PopupMenu1", u"N95", nullptr, u""},
      {u"PopupMenu1", u"N91", u"إختيار س\u064Fور من الجدول", u""},
      {u"PopupMenu1", u"N96", u"إختيار آيات من القرآن الكريم", u""},
      {u"PopupMenu1", u"N101", nullptr, u""},
      {u"PopupMenu1", u"N82", u"الحاسبة", u""},
      {u"PopupMenu1", u"N47", u"دفتر الملاحظات", u""},
      {u"N58", u"N74", u"رقم الترتيب", u""},
      {u"N59", u"N75", u"رقم الترتيب", u""},
      {u"N66", u"N76", u"رقم الترتيب", u""},
      {u"N58", u"N56", u"رقم السورة", u""},
      {u"N59", u"N60", u"رقم السورة", u""},
      {u"N66", u"N67", u"رقم السورة", u""},
      {u"N58", u"N55", u"رقم الآية", u""},
      {u"N59", u"N61", u"رقم الآية", u""},
      {u"N66", u"N68", u"رقم الآية", u""},
      {u"N58", u"N57", u"عدد آيات السور", u""},
      {u"N59", u"N62", u"عدد آيات السور", u""},
      {u"N66", u"N69", u"عدد آيات السور", u""},
      {u"N58", u"N52", u"عدد الكلمات", u""},
      {u"N59", u"N63", u"عدد الكلمات", u""},
      {u"N66", u"N70", u"عدد الكلمات", u""},
      {u"N58", u"N53", u"عدد الحروف", u""},
      {u"N59", u"N64", u"عدد الحروف", u""},
      {u"N66", u"N71", u"عدد الحروف", u""},
      {u"N58", u"N54", u"التكرار", u""},
      {u"N59", u"N65", u"التكرار", u""},
      {u"N66", u"N72", u"التكرار", u""},
      {u"PopupMenu2", u"N80", u"عكس الترتيب الحالي", u""},
      {u"PopupMenu2", u"N87", u"ترتيب تصاعدي للحروف", u""},
      {u"PopupMenu2", u"N111", nullptr, u""},
      {u"PopupMenu2", u"N92", u"إضافة كل الحروف إلى القائمة", u""},
      {u"PopupMenu2", u"N90", u"مسح القائمة وإضافة كل الحروف إليها", u""},
      {u"PopupMenu2", u"N109", u"مسح القائمة", u""},
      {u"PopupMenu2", u"N113", u"عرض القائمة", u""},
      {u"PopupMenu2", u"N110", nullptr, u""},
      {u"PopupMenu2", u"N81", u"نسخ ما في مربع الحروف إلى ملف وورد", u""},
      {u"PopupMenu2", u"N112", nullptr, u""},
      {u"PopupMenu2", u"N89", u"تشغيل جمع الحروف", u""},
      {u"PopupMenu2", u"N107", u"إلغاء الجمع السابق", u""},
      {u"PopupMenu3", u"N86", u"بحث في الآيات الموجودة في الجدول فقط        Ctrl+Enter", u""},
      {u"PopupMenu3", u"N88", u"تفعيل البحث في جدول الآيات فقط أو السورة المحددة  في جدول السور فقط", u""},
      {u"PopupMenu3", u"N104", u"بحث مستـقـل - مطابق -", u""},
      {u"PopupMenu4", u"N103", u"التسلسل الطبيعي للحروف", u""},
      {u"PopupMenu4", u"N99", u"حساب الج\u064Fم\u0651\u064Eل", u""},
      {u"PopupMenu4", u"N105", u"الكلمة رقم ... في الجدول", u""},
      {u"PopupMenu4", u"N106", u"الحرف رقم ... في الجدول", u""},
      {u"PopupMenu4", u"N102", nullptr, u""},
      {u"PopupMenu4", u"Copy1", u"نسخ النص المحدد", u"Ctrl+C"},
      {u"PopupMenu4", u"N100", u"تحديد كل النص", u"Ctrl+A"},
  };
  // Matches the 57 + 39 + 12 + 3 + 7 items counted at the builder, so a line lost from the table
  // is noticed before the comparison starts.
  ASSERT_EQ(items.size(), 118u);
  ExpectMenus({{u"MainMenu1", &f.MainMenu1->Items},
               {u"PopupMenu1", &f.PopupMenu1->Items},
               {u"PopupMenu2", &f.PopupMenu2->Items},
               {u"PopupMenu3", &f.PopupMenu3->Items},
               {u"PopupMenu4", &f.PopupMenu4->Items},
               {u"PopupMenu5", &f.PopupMenu5->Items}},
              items);
}

// The context menus of the tool windows, item by item.
TEST_F(MainMenusTest, EveryToolWindowMenuItemHasItsCaptionShortcutAndPlace) {
  // Each tool window has a menu called PopupMenu1 with item names that recur in the others. They
  // are therefore compared one window at a time and not gathered in one table.
  struct Case {
    const char* window;
    const MenuItem* menu;
    std::vector<MenuEntry> items;
  };
  const Case cases[] = {
      {"word table", &program.Form3().PopupMenu1->Items, {
          {u"PopupMenu1", u"N1", u"عكس الترتيب الحالي", u""},
          {u"PopupMenu1", u"N23", u"عرض كل الكلمات المكم\u0651\u0650لة", u""},
          {u"PopupMenu1", u"N24", nullptr, u""},
          {u"PopupMenu1", u"N18", u"إضافة كل الكلمات إلى القائمة", u""},
          {u"PopupMenu1", u"N22", u"مسح القائمة وإضافة كل الكلمات إليها", u""},
          {u"PopupMenu1", u"N25", u"مسح القائمة", u""},
          {u"PopupMenu1", u"N19", u"عرض القائمة", u""},
          {u"PopupMenu1", u"N15", nullptr, u""},
          {u"PopupMenu1", u"N21", u"حذف الكلمات المحددة", u""},
          {u"PopupMenu1", u"N3", u"الحصر بين عددين", u""},
          {u"PopupMenu1", u"N4", u"إستثناء حصر العددين", u""},
          {u"PopupMenu1", u"N5", u"قابلية القسمة", u""},
          {u"PopupMenu1", u"N16", nullptr, u""},
          {u"PopupMenu1", u"N17", u"تحليل عدد إلى جداء عوامل أولية", u""},
          {u"PopupMenu1", u"N2", u"الحاسبة", u""},
          {u"PopupMenu1", u"N20", u"دفتر الملاحظات", u""},
          {u"N3", u"N12", u"الترتيب", u""},
          {u"N3", u"N13", u"عدد حروف الكلمة", u""},
          {u"N3", u"N14", u"تكرار الكلمة", u""},
          {u"N4", u"N9", u"الترتيب", u""},
          {u"N4", u"N10", u"عدد حروف الكلمة", u""},
          {u"N4", u"N11", u"تكرار الكلمة", u""},
          {u"N5", u"N8", u"الترتيب", u""},
          {u"N5", u"N6", u"عدد حروف الكلمات", u""},
          {u"N5", u"N7", u"تكرار الكلمة", u""},
      }},
      {"phrase list", &program.Form4().PopupMenu1->Items, {
          {u"PopupMenu1", u"N4", u"عرض الآيات التي يوجد بها إحدى العبارات على الأقل", u""},
          {u"PopupMenu1", u"N5", u"عرض الآيات التي يوجد بها كل العبارات معا", u""},
          {u"PopupMenu1", u"N8", nullptr, u""},
          {u"PopupMenu1", u"N1", u"عرض الآيات التي تبدأ بإحدى العبارات", u""},
          {u"PopupMenu1", u"N2", u"عرض الآيات التي تنتهي بإحدى العبارات", u""},
          {u"PopupMenu1", u"N3", u"عرض الآيات التي تبدأ و تنتهي بإحدى العبارات", u""},
          {u"PopupMenu1", u"N6", nullptr, u""},
          {u"PopupMenu1", u"N9", u"حفظ القائمة الحالية تحت إسم ...", u""},
          {u"PopupMenu1", u"N11", u"فتح قائمة محفوظة سابقا", u""},
          {u"PopupMenu1", u"N13", u"عرض كل آيات القرآن الكريم في الجدول", u""},
          {u"PopupMenu1", u"N12", nullptr, u""},
          {u"PopupMenu1", u"N10", u"حذف العبارة المختارة", u""},
          {u"PopupMenu1", u"N7", u"مسح كل ما في القائمة", u""},
      }},
      {"notebook", &program.Form5().PopupMenu1->Items, {
          {u"PopupMenu1", u"Copy1", u"نسخ", u"Ctrl+C"},
          {u"PopupMenu1", u"Cut1", u"قص", u"Ctrl+X"},
          {u"PopupMenu1", u"Paste1", u"لصق", u"Ctrl+V"},
          {u"PopupMenu1", u"", nullptr, u""},
          {u"PopupMenu1", u"SelectAll1", u"تحديد الكل", u"Ctrl+A"},
          {u"PopupMenu1", u"N2", u"التراجع عن آخر عملية", u"Ctrl+Z"},
          {u"PopupMenu1", u"", nullptr, u""},
          {u"PopupMenu1", u"N1", u"تصدير إلى ملف وورد", u""},
          {u"PopupMenu1", u"N5", u"مسح ما في الدفتر كله", u""},
      }},
      {"choose verses", &program.Form8().PopupMenu1->Items, {
          {u"PopupMenu1", u"N1", u"حذف الآيات المحد\u0651\u064Eدة", u""},
          {u"PopupMenu1", u"N2", u"مسح كل الآيات", u""},
      }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.window);
    ExpectMenus({{u"PopupMenu1", c.menu}}, c.items);
  }
}

TEST_F(MainMenusTest, VerseStatisticsKeysDoNothingInTheSurahTable) {
  int runs = 0;
  probe(f.N1, runs);
  // Run once in the verse table first. Without this proof that the key works there, a count that
  // stays put in the surah table would mean little.
  f.KeyDown(ui::VK_F6, 0);
  EXPECT_EQ(runs, 1);
  f.BitBtn2->Click();
  EXPECT_FALSE(f.N8->Enabled);
  // The menu around the item is disabled, so the command is held back, yet the key still counts as
  // taken. The counter stays at the 1 from the verse table.
  EXPECT_TRUE(f.KeyDown(ui::VK_F6, 0));
  EXPECT_EQ(runs, 1);
}

TEST_F(MainMenusTest, NoResultsStateDisablesTheWordMenuItemsThatNeedTheDisplayBox) {
  struct Key { ui::Word key; ui::TShiftState shift; ui::MenuItem* item; };
  const Key needDisplay[] = {{ui::VK_F11, 0, f.N13},          {ui::VK_F12, 0, f.N15},
                             {ui::VK_F1, ui::ssCtrl, f.N22},  {ui::VK_F2, ui::ssCtrl, f.N28},
                             {ui::VK_F3, ui::ssCtrl, f.N29},  {ui::VK_F4, ui::ssCtrl, f.N30}};
  // The items that need the display box share one counter, since none of them may run. The item
  // that needs no display text has its own and is expected to run once.
  int display = 0, begins = 0;
  for (const Key& k : needDisplay) probe(k.item, display);
  probe(f.N9, begins);

  // Scope switch off: the display box items stay closed, Ctrl+F6 still runs.
  noResults();
  ASSERT_TRUE(f.RichEdit1->Text().empty());
  // Each key is answered with true because an item carries it. The counter below shows that none
  // of the commands was started.
  for (const Key& k : needDisplay) EXPECT_TRUE(f.KeyDown(k.key, k.shift));
  EXPECT_EQ(display, 0);
  f.KeyDown(ui::VK_F6, ui::ssCtrl);
  EXPECT_EQ(begins, 1);
  EXPECT_TRUE(f.N78->Enabled);  // the multi-phrase search needs no display text then

  // Scope switch on: the no-results state disables the whole word menu.
  f.N88->Checked = true;
  // The state has to be entered again after the switch is set, because the enabling is worked out
  // at that moment and does not follow the mark by itself.
  noResults();
  EXPECT_FALSE(f.N7->Enabled);
  f.KeyDown(ui::VK_F6, ui::ssCtrl);
  // Still the one run from the first half: Ctrl+F6 no longer starts the command once the whole
  // menu is closed.
  EXPECT_EQ(begins, 1);
  for (const Key& k : needDisplay) f.KeyDown(k.key, k.shift);
  EXPECT_EQ(display, 0);
}

TEST_F(MainMenusTest, WordMenuRuleFollowsTheViewAndTheScopeSwitch) {
  struct Case { bool surahTable; bool scope; bool emptyDisplay; bool n13; bool n22; bool n78; };
  // Sorting the table's words needs both the verse table and a filled display box, while finding a
  // word in the box needs only the filled box. The multi-phrase search is closed in the surah
  // table. In the verse table it survives an empty box as long as the scope switch is off, which
  // is the difference between the last two cases.
  const Case cases[] = {
      {false, false, false, true, true, true},   {true, false, false, false, true, false},
      {false, true, true, false, false, false},  {false, false, true, false, false, true},
  };
  for (const Case& c : cases) {
    if (c.surahTable) f.BitBtn2->Click();
    else f.BitBtn3->Click();
    f.N88->Checked = c.scope;
    // The box is emptied after the view button because changing the view fills it again.
    if (c.emptyDisplay) f.RichEdit1->Clear();
    // Opening the submenu is what runs the rule. Until then the items keep the state of the case
    // before.
    ui::OpenSubmenu(*f.N7);
    EXPECT_EQ(f.N13->Enabled, c.n13);
    EXPECT_EQ(f.N22->Enabled, c.n22);
    // This item works on the verse table like the sorting item, so it shares that expected value
    // and needs no column of its own.
    EXPECT_EQ(f.N28->Enabled, c.n13);
    EXPECT_EQ(f.N78->Enabled, c.n78);
    EXPECT_TRUE(f.N9->Enabled);  // positions 0 to 8 are not the rule's
  }
}

TEST_F(MainMenusTest, VerseMenuRule) {
  ui::OpenSubmenu(*f.N8);
  EXPECT_TRUE(f.N51->Enabled);
  EXPECT_TRUE(f.N48->Enabled);
  // One data row with the scope switch on: the repetition items need two rows.
  grid().SetRowCount(2);
  f.N88->Checked = true;
  ui::OpenSubmenu(*f.N8);
  EXPECT_TRUE(f.N51->Enabled);
  for (ui::MenuItem* it : {f.N48, f.N49, f.N210, f.N310}) EXPECT_FALSE(it->Enabled);
  // With the switch off the same two rows are no obstacle, so the items come back although the
  // table has not changed.
  f.N88->Checked = false;
  ui::OpenSubmenu(*f.N8);
  for (ui::MenuItem* it : {f.N48, f.N49, f.N210, f.N310}) EXPECT_TRUE(it->Enabled);
  // An empty first row: nothing to compare the shown verse with.
  grid().SetCell(4, 1, u"");
  ui::OpenSubmenu(*f.N8);
  EXPECT_FALSE(f.N51->Enabled);
  EXPECT_FALSE(f.N77->Enabled);
}

TEST_F(MainMenusTest, TableMenuOnOneRowHidesFiltersReverseDeleteAndChoice) {
  grid().SetRowCount(2);
  // Runs the opening rule as a right click would. In this menu the rule hides items and does not
  // merely grey them, so the checks look at Visible.
  f.PopupMenu1->Opening();
  for (ui::MenuItem* it : {f.N58, f.N59, f.N66, f.N73, f.N97, f.N98, f.N91, f.N84})
    EXPECT_FALSE(it->Visible) << std::string(it->Name.begin(), it->Name.end());
  EXPECT_TRUE(f.N96->Visible);
  EXPECT_TRUE(f.N79->Visible);  // one verse is not the whole text
  EXPECT_TRUE(f.N82->Visible);
  EXPECT_FALSE(f.N94->Visible);  // nothing saved yet
}

TEST_F(MainMenusTest, TableMenuShowsTheItemsOfTheView) {
  f.PopupMenu1->Opening();
  // All 6236 verses: no temporary save, no complement.
  EXPECT_FALSE(f.N93->Visible);
  EXPECT_FALSE(f.N79->Visible);
  for (ui::MenuItem* it : {f.N97, f.N84, f.N55, f.N74, f.N58, f.N73, f.N96}) EXPECT_TRUE(it->Visible);
  for (ui::MenuItem* it : {f.N98, f.N57, f.N54, f.N65, f.N72}) EXPECT_FALSE(it->Visible);
  // With 99 verses left the table is a true part of the text, so there is something worth saving
  // and there are verses missing from it to show.
  grid().SetRowCount(100);
  f.PopupMenu1->Opening();
  EXPECT_TRUE(f.N93->Visible);
  EXPECT_TRUE(f.N79->Visible);
  // A first entry above 0 is what makes the restore item appear. The test sets it directly and so
  // does not need to save a table first.
  f.Unit1.hifdh_ma3lomat[0] = 5;
  // The filters on repetition appear once the sixth ordering option exists. They are hidden above,
  // while the list has five options.
  f.RadioGroup1->Items.Add(u" التكرار");
  f.PopupMenu1->Opening();
  EXPECT_TRUE(f.N94->Visible);
  for (ui::MenuItem* it : {f.N54, f.N65, f.N72}) EXPECT_TRUE(it->Visible);

  // Changing to the surahs swaps the items: deleting surahs and filtering by their verse count
  // come in, while deleting verses, saving, restoring and the complement go out.
  f.BitBtn2->Click();
  f.PopupMenu1->Opening();
  for (ui::MenuItem* it : {f.N98, f.N57, f.N62, f.N69, f.N58, f.N91}) EXPECT_TRUE(it->Visible);
  for (ui::MenuItem* it : {f.N97, f.N84, f.N55, f.N61, f.N74, f.N76, f.N93, f.N94, f.N96, f.N79})
    EXPECT_FALSE(it->Visible) << std::string(it->Name.begin(), it->Name.end());
}

TEST_F(MainMenusTest, LetterBoxMenuItemsAreClosedInTheSurahTable) {
  f.PopupMenu2->Opening();
  EXPECT_TRUE(f.N92->Enabled);
  EXPECT_TRUE(f.N113->Enabled);
  EXPECT_FALSE(f.N107->Enabled);  // no sum yet
  f.BitBtn2->Click();
  f.PopupMenu2->Opening();
  // These items stay visible but are disabled in the surah table. Hiding is kept for an empty
  // display box, as the end of the test shows.
  for (ui::MenuItem* it : {f.N92, f.N90, f.N109, f.N113}) EXPECT_FALSE(it->Enabled);
  EXPECT_TRUE(f.N80->Visible);
  // The reset of the sum needs summation on and a sum above 0; it hides with the display box.
  f.N89->Click();
  // A click on a line while summation is on brings the sum above 0, and that opens the reset item.
  // It was closed before, with no sum.
  f.ListBox1->UserClick(0);
  f.PopupMenu2->Opening();
  EXPECT_TRUE(f.N107->Enabled);
  f.RichEdit1->Clear();
  f.PopupMenu2->Opening();
  // With nothing displayed there are no letters to reverse, copy, order or add, so the items
  // vanish, the reset item included, although a sum was made.
  for (ui::MenuItem* it : {f.N80, f.N81, f.N87, f.N89, f.N107}) EXPECT_FALSE(it->Visible);
}

TEST_F(MainMenusTest, CopyMenuFollowsTheDisplayBox) {
  f.RichEdit1->Clear();
  ui::OpenSubmenu(*f.N37);
  // Positions 0 to 8 run from the first copy item to the last separator, so the separators are
  // switched off with the rest. The two exports after them take the whole text and need nothing on
  // display.
  for (int i = 0; i <= 8; ++i) EXPECT_FALSE((*f.N37)[i].Enabled);
  EXPECT_TRUE(f.N33->Enabled);
  EXPECT_TRUE(f.N34->Enabled);
}

TEST_F(MainMenusTest, DeleteActsFromTheSearchBoxWhileTheDisplayBoxHoldsText) {
  int verses = 0, surahs = 0;
  probe(f.N97, verses);
  probe(f.N98, surahs);
  f.Edit1->SetFocus();
  // False lets the key travel on, so Delete also removes a character in the search box. The row
  // command has nevertheless run, as the counter shows.
  EXPECT_FALSE(f.KeyDown(ui::VK_DELETE, 0));  // the search box gets the key too
  EXPECT_EQ(verses, 1);
  f.BitBtn2->Click();
  f.Edit1->SetFocus();
  f.KeyDown(ui::VK_DELETE, 0);
  EXPECT_EQ(surahs, 1);
  noResults();
  f.KeyDown(ui::VK_DELETE, 0);
  // One run for the verses and one for the surahs. With an empty display box the third Delete must
  // add to neither.
  EXPECT_EQ(verses + surahs, 2);
}

TEST_F(MainMenusTest, CharactersAndEnterKeysAreTheWindows) {
  int searches = 0, tableSearches = 0;
  // The handler is replaced, so Enter is counted and no search runs that could change the table
  // for the later steps.
  f.BitBtn1->OnClick = [&] { ++searches; };
  probe(f.N86, tableSearches);

  // Enter for the normal search arrives as a typed character, while Ctrl+Enter arrives as a key
  // press with a modifier. The two take different ways through the window.
  EXPECT_TRUE(f.KeyPress(u'\r'));
  EXPECT_EQ(searches, 1);
  // The item for the table search carries no shortcut of its own and is hidden at the start, so
  // the menus cannot dispatch this key. The window's own key handling has to start it.
  EXPECT_TRUE(f.KeyDown(ui::VK_RETURN, ui::ssCtrl));
  EXPECT_EQ(tableSearches, 1);
  // Enter alone, or with more than Ctrl, is not the table search.
  EXPECT_FALSE(f.KeyDown(ui::VK_RETURN, 0));
  EXPECT_FALSE(f.KeyDown(ui::VK_RETURN, ui::ssCtrl | ui::ssShift));
  EXPECT_EQ(tableSearches, 1);

  f.Edit1->Text = u"الله";
  // True means that the character was used up. It moves the focus to the search box and selects
  // the old text, ready to be overwritten.
  EXPECT_TRUE(f.KeyPress(u'+'));
  EXPECT_EQ(f.ActiveControl(), f.Edit1);
  EXPECT_EQ(f.Edit1->SelLength, 4);
  EXPECT_EQ(f.Edit1->Text, u"الله");  // the character is never typed
  EXPECT_TRUE(f.KeyPress(u'*'));
  EXPECT_EQ(f.ActiveControl(), f.RichEdit1);
  EXPECT_TRUE(f.KeyPress(u'-'));
  EXPECT_EQ(f.ActiveControl(), f.StringGrid1);
  // An ordinary letter is not taken, so it can still be typed into the box that has the focus.
  EXPECT_FALSE(f.KeyPress(u'ب'));
}

TEST_F(MainMenusTest, FunctionKeysPressTheViewButtonsOnlyWhileEnabled) {
  // F3 while all verses are shown: the button is disabled, nothing happens.
  grid().SetRowCount(10);
  EXPECT_FALSE(f.KeyDown(ui::VK_F3, 0));
  EXPECT_EQ(grid().RowCount(), 10);
  f.KeyDown(ui::VK_F4, 0);
  EXPECT_FALSE(f.Unit1.ayat);
  EXPECT_EQ(grid().RowCount(), 115);
  // The same key works now, because showing the surahs has enabled the button for all verses.
  f.KeyDown(ui::VK_F3, 0);
  EXPECT_TRUE(f.Unit1.ayat);
  EXPECT_EQ(grid().RowCount(), 6237);
  f.KeyDown(ui::VK_F2, 0);
  EXPECT_TRUE(f.Unit1.waw);
}

TEST_F(MainMenusTest, CopyAndSelectAllActOnTheFocusedEditBox) {
  f.RichEdit1->SetFocus();
  // The first three characters are the first word of the verse, which is what the clipboard must
  // hold.
  f.RichEdit1->UserSelect(0, 3);
  EXPECT_TRUE(f.KeyDown('C', ui::ssCtrl));
  EXPECT_EQ(host.clipboard, u"بسم");
  EXPECT_TRUE(f.KeyDown('A', ui::ssCtrl));
  EXPECT_EQ(f.RichEdit1->SelLength(), static_cast<int>(f.RichEdit1->Text().size()));
  // In the search box the same keys take its text.
  f.Edit1->SetFocus();
  f.Edit1->Text = u"رب";
  // Copying takes the selected text, so the whole box is selected first. The length of 2 is that
  // of the word just put in, and the clipboard changes from the verse's word to this one.
  EXPECT_TRUE(f.KeyDown('A', ui::ssCtrl));
  EXPECT_EQ(f.Edit1->SelLength, 2);
  EXPECT_TRUE(f.KeyDown('C', ui::ssCtrl));
  EXPECT_EQ(host.clipboard, u"رب");
}

}  // namespace
