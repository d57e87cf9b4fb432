/*
 * Builds the main window's menus on its form and records a pointer to each menu and item in a
 * Unit1Menus. BuildUnit1Menus creates the menus empty, then hands all but PopupMenu5 to a builder
 * of their own. A builder adds its top-level items first and fills submenus through the pointers
 * it has just stored, so an item must exist before its children are added. Small helpers encode
 * the shortcuts and set the starting states.
 */
#include "main_window/menus.h"

using ui::MenuItem;
using ui::ShortCut;

namespace {

// Function-key codes are consecutive, so n counts from 1: F(1) is VK_F1 itself and F(12) is VK_F1
// + 11. The range is not checked; 0 would give the code just below F1.
constexpr ui::TShortCut F(int n) { return ShortCut(static_cast<ui::Word>(ui::VK_F1 + n - 1), 0); }
constexpr ui::TShortCut CtrlF(int n) { return ShortCut(static_cast<ui::Word>(ui::VK_F1 + n - 1), ui::ssCtrl); }
constexpr ui::TShortCut AltF(int n) { return ShortCut(static_cast<ui::Word>(ui::VK_F1 + n - 1), ui::ssAlt); }
// The character is used directly as a virtual-key code, which works for capitals because 'K' is
// 0x4B in both sets. Pass capitals only: a lowercase 'p' is 0x70, the code of F1.
constexpr ui::TShortCut Ctrl(char letter) { return ShortCut(static_cast<ui::Word>(letter), ui::ssCtrl); }

// A shortcut of 0 means none. The returned pointer is kept while further siblings are added, so
// this relies on the reference from Add staying valid as the parent grows.
MenuItem* item(MenuItem& parent, const char16_t* name, const char16_t* caption, ui::TShortCut sc = 0) {
  return &parent.Add(name, caption, sc);
}

// A caption of a single hyphen is what makes a menu item draw as a dividing line. It still gets a
// name and a member like any other item.
MenuItem* separator(MenuItem& parent, const char16_t* name) { return &parent.Add(name, u"-"); }

// An on/off item: its check mark flips each time it is chosen.
MenuItem* onOff(MenuItem& parent, const char16_t* name, const char16_t* caption, bool on) {
  MenuItem* it = &parent.Add(name, caption);
  it->AutoCheck = true;
  it->Checked = on;
  return it;
}

// Returns the item it was given, so it can wrap item() or onOff() within one assignment. The item
// stays in its parent and its member is still set, so code that reaches it by name does not meet a
// null pointer.
MenuItem* hidden(MenuItem* it) {
  it->Visible = false;
  return it;
}

void buildMainMenu(ui::MainMenu& menu, Unit1Menus& m) {
  MenuItem& root = menu.Items;
  m.N108 = item(root, u"N108", u"حول البرنامج", F(1));
  m.N27 = item(root, u"N27", u"قواعد الإحصاء        ", Ctrl('K'));
  m.N44 = item(root, u"N44", u"الحاسبة      ", Ctrl('T'));
  m.N12 = item(root, u"N12", u"تحليل الأعداد      ", CtrlF(12));
  // The hint spells out the shortcut given as CtrlF(12) by hand; change the two together. The same
  // holds for N6 and Ctrl+F11.
  m.N12->Hint = u"Ctrl+F12";
  m.N37 = item(root, u"N37", u"نسخ البيانات      ");
  m.N6 = item(root, u"N6", u"إحصاء حروف الجدول  ", CtrlF(11));
  m.N6->Hint = u"Ctrl+F11";
  m.N20 = item(root, u"N20", u"إحصاء السور      ");
  // Starts greyed out, although its submenu is filled below like the others.
  m.N20->Enabled = false;
  m.N8 = item(root, u"N8", u"إحصاء الآيات      ");
  m.N7 = item(root, u"N7", u"إحصاء الكلمات والحروف      ");

  // The shortcuts run from Alt+F1 to Alt+F8 in item order, passing over the separators. N20's
  // items take Alt+F9 to Alt+F11 and N45 takes Alt+F12, so a new item has no free Alt function
  // key.
  MenuItem& copy = *m.N37;
  m.N26 = item(copy, u"N26", u"نسخ ما في مربع العرض", AltF(1));
  m.N35 = item(copy, u"N35", u"نسخ ما في مربع الحروف", AltF(2));
  m.N42 = separator(copy, u"N42");
  m.N36 = item(copy, u"N36", u"نسخ ما في جدول الآيات أو السور بدون نص الآية الكريمة", AltF(3));
  m.N38 = item(copy, u"N38", u"نسخ ما في جدول الآيات مع نص الآية الكريمة", AltF(4));
  m.N32 = separator(copy, u"N32");
  m.N39 = item(copy, u"N39", u"نسخ الأسطر المحددة من جدول الآيات أو السور بدون نص الآية الكريمة      ", AltF(5));
  m.N40 = item(copy, u"N40", u"نسخ الأسطر المحددة من جدول الآيات مع نص الآية الكريمة", AltF(6));
  m.N41 = separator(copy, u"N41");
  m.N33 = item(copy, u"N33", u"نسخ القرآن كاملا بفصل واو العطف", AltF(7));
  m.N34 = item(copy, u"N34", u"نسخ القرآن كاملا بدمج واو العطف", AltF(8));

  MenuItem& surahs = *m.N20;
  m.N24 = item(surahs, u"N24", u"السور التي تبدأ بـ", AltF(9));
  m.N25 = item(surahs, u"N25", u"السور التي تنتهي بـ", AltF(10));
  m.N31 = item(surahs, u"N31", u"السور التي تبدأ بـ   وتنتهي بـ      ", AltF(11));
  m.N01 = hidden(item(surahs, u"N01", u"السور التي يوجد بها رمز النبرة"));

  MenuItem& verses = *m.N8;
  m.N1 = item(verses, u"N1", u"إحصاء الآيات التي تبدأ بـ", F(6));
  m.N2 = item(verses, u"N2", u"إحصاء الآيات التي تنتهي بـ", F(7));
  m.N3 = item(verses, u"N3", u"إحصاء الآيات التي تبدأ بـ  وتنتهي بـ", F(8));
  m.N16 = separator(verses, u"N16");
  // Names do not follow position: N5 (letter count, F9) stands above N4 (word count, F10). Go by
  // the caption when moving or connecting items.
  m.N5 = item(verses, u"N5", u"إحصاء الآيات التي عدد حروفها ...", F(9));
  m.N4 = item(verses, u"N4", u"إحصاء الآيات التي عدد كلماتها ...", F(10));
  m.N46 = hidden(item(verses, u"N46", u"إحصاء الآيات التي يوجد بها رمز النبرة"));
  m.N51 = item(verses, u"N51", u"إحصاء كل الآيات المطابقة للآية المعروضة", Ctrl('D'));
  m.N77 = item(verses, u"N77", u"إحصاء كل الآيات التي تحوي الآية المعروضة       ", Ctrl('E'));
  m.N50 = separator(verses, u"N50");
  // These four commands split the same count of equal verse texts. For texts A B A A C, N48 lists
  // A, B and C once each, N49 the second and third A, N210 only A with count 3, and N310 B and C.
  m.N48 = item(verses, u"N48", u"إحصاء الآيات دون تكرار", Ctrl('F'));
  m.N49 = item(verses, u"N49", u"إحصاء الآيات المكررة", Ctrl('G'));
  m.N210 = item(verses, u"N210", u"إحصاء الآيات التي تكررت", Ctrl('H'));
  m.N310 = item(verses, u"N310", u"إحصاء الآيات التي لم تتكرر", Ctrl('L'));

  // With N12 and N6 on the top level, this submenu uses up Ctrl+F1 to Ctrl+F12, so another item
  // needs a different kind of shortcut.
  MenuItem& words = *m.N7;
  m.N9 = item(words, u"N9", u"إحصاء الكلمات التي تبدأ بـ", CtrlF(6));
  m.N10 = item(words, u"N10", u"إحصاء الكلمات التي تنتهي بـ", CtrlF(7));
  m.N11 = item(words, u"N11", u"إحصاء الكلمات التي تبدأ بـ  وتنتهي بـ", CtrlF(8));
  m.N19 = separator(words, u"N19");
  m.N17 = item(words, u"N17", u"إحصاء الكلمات التي عدد حروفها ...", CtrlF(9));
  m.N18 = item(words, u"N18", u"إحصاء الكلمات التي يوجد بها ...", CtrlF(5));
  m.N02 = hidden(item(words, u"N02", u"إحصاء الكلمات التي يوجد بها رمز النبرة"));
  m.N43 = item(words, u"N43", u"إحصاء الكلمات التي تحوي الحروف مع مراعاة الترتيب", CtrlF(10));
  m.N45 = item(words, u"N45", u"إحصاء الكلمات التي تحوي الحروف دون مراعاة الترتيب       ", AltF(12));
  m.N14 = separator(words, u"N14");
  m.N13 = item(words, u"N13", u"فرز كلمات كل الآيات المعروضة في الجدول", F(11));
  m.N15 = item(words, u"N15", u"فرز كلمات الآية أو السورة المختارة في مربع العرض", F(12));
  m.N21 = separator(words, u"N21");
  m.N22 = item(words, u"N22", u"البحث عن الكلمة رقم ...في مربع العرض", CtrlF(1));
  m.N28 = item(words, u"N28", u"البحث عن الكلمة رقم ...في جدول الآيات", CtrlF(2));
  m.N23 = separator(words, u"N23");
  m.N29 = item(words, u"N29", u"البحث عن الحرف رقم ...في مربع العرض", CtrlF(3));
  m.N30 = item(words, u"N30", u"البحث عن الحرف رقم ...في جدول الآيات", CtrlF(4));
  m.N78 = item(words, u"N78", u"للبحث متعدد الكلمات أو العبارات", Ctrl('N'));
}

// The seven items of a filter submenu, in their order.
void filterItems(MenuItem& sub, const char16_t* const names[7], MenuItem** out[7]) {
  // The three filter submenus share these captions, so position i must mean the same quantity in
  // each name and pointer array passed in.
  static const char16_t* const captions[7] = {u"رقم الترتيب", u"رقم السورة",  u"رقم الآية",
                                              u"عدد آيات السور", u"عدد الكلمات", u"عدد الحروف",
                                              u"التكرار"};
  // Writes through the address of a member, so one loop sets different members: i = 0 sets N74,
  // N75 or N76 depending on the submenu. The 7 in the parameters is not enforced by the compiler;
  // shorter arrays would be read past their end.
  for (int i = 0; i < 7; ++i) *out[i] = item(sub, names[i], captions[i]);
}

void buildTableMenu(ui::PopupMenu& menu, Unit1Menus& m) {
  MenuItem& root = menu.Items;
  m.N73 = item(root, u"N73", u"عكس الترتيب الحالي");
  m.N79 = item(root, u"N79", u"عرض الآيات المكملة");
  // Its handler leaves the table as it is unless verses are shown and there is at least one row.
  m.N84 = item(root, u"N84", u"الترتيب حسب رقم الآية");
  m.N83 = separator(root, u"N83");
  m.N97 = item(root, u"N97", u"حذف الآيات المحددة");
  m.N98 = item(root, u"N98", u"حذف السُور المحددة");
  m.N58 = item(root, u"N58", u"الحصر بين عددين");
  m.N59 = item(root, u"N59", u"إستثناء حصر العددين");
  m.N66 = item(root, u"N66", u"قابلية القسمة على");
  m.N85 = separator(root, u"N85");
  m.N93 = item(root, u"N93", u"الحفظ المؤقت لجدول الآيات");
  m.N94 = item(root, u"N94", u"إسترجاع جدول الآيات المحفوظ");
  m.N95 = separator(root, u"N95");
  m.N91 = item(root, u"N91", u"إختيار سُور من الجدول");
  m.N96 = item(root, u"N96", u"إختيار آيات من القرآن الكريم");
  m.N101 = separator(root, u"N101");
  m.N82 = item(root, u"N82", u"الحاسبة");
  m.N47 = item(root, u"N47", u"دفتر الملاحظات");

  // Each name array must match its pointer array below, entry by entry. Entry 1 here is u"N56" and
  // &m.N56, captioned as the surah number; a swapped pair would still compile but leave the member
  // pointing at an item of another name.
  static const char16_t* const keep[7] = {u"N74", u"N56", u"N55", u"N57", u"N52", u"N53", u"N54"};
  static const char16_t* const exclude[7] = {u"N75", u"N60", u"N61", u"N62", u"N63", u"N64", u"N65"};
  static const char16_t* const divisible[7] = {u"N76", u"N67", u"N68", u"N69", u"N70", u"N71", u"N72"};
  // Not static, unlike the names: these addresses lie inside the m of this call.
  MenuItem** keepOut[7] = {&m.N74, &m.N56, &m.N55, &m.N57, &m.N52, &m.N53, &m.N54};
  MenuItem** excludeOut[7] = {&m.N75, &m.N60, &m.N61, &m.N62, &m.N63, &m.N64, &m.N65};
  MenuItem** divisibleOut[7] = {&m.N76, &m.N67, &m.N68, &m.N69, &m.N70, &m.N71, &m.N72};
  filterItems(*m.N58, keep, keepOut);
  filterItems(*m.N59, exclude, excludeOut);
  filterItems(*m.N66, divisible, divisibleOut);
}

void buildLetterBoxMenu(ui::PopupMenu& menu, Unit1Menus& m) {
  MenuItem& root = menu.Items;
  m.N80 = item(root, u"N80", u"عكس الترتيب الحالي");
  // Starts checked, so ascending order is the initial setting.
  m.N87 = onOff(root, u"N87", u"ترتيب تصاعدي للحروف", true);
  m.N111 = separator(root, u"N111");
  m.N92 = item(root, u"N92", u"إضافة كل الحروف إلى القائمة");
  m.N90 = item(root, u"N90", u"مسح القائمة وإضافة كل الحروف إليها");
  m.N109 = item(root, u"N109", u"مسح القائمة");
  m.N113 = item(root, u"N113", u"عرض القائمة");
  m.N110 = separator(root, u"N110");
  m.N81 = item(root, u"N81", u"نسخ ما في مربع الحروف إلى ملف وورد");
  m.N112 = separator(root, u"N112");
  m.N89 = onOff(root, u"N89", u"تشغيل جمع الحروف", false);
  m.N107 = item(root, u"N107", u"إلغاء الجمع السابق");
}

void buildSearchButtonMenu(ui::PopupMenu& menu, Unit1Menus& m) {
  MenuItem& root = menu.Items;
  // Ctrl+Enter is only written in the caption: the window's key handling runs the command.
  m.N86 = hidden(item(root, u"N86", u"بحث في الآيات الموجودة في الجدول فقط        Ctrl+Enter"));
  // The repetition commands read this check mark: off, they scan the whole active text; on, only
  // the rows now in the table.
  m.N88 = onOff(root, u"N88", u"تفعيل البحث في جدول الآيات فقط أو السورة المحددة  في جدول السور فقط", false);
  m.N104 = onOff(root, u"N104", u"بحث مستـقـل - مطابق -", false);
}

void buildDisplayBoxMenu(ui::PopupMenu& menu, Unit1Menus& m) {
  MenuItem& root = menu.Items;
  // Hiding keeps the switch itself: it is still an unchecked item that flips when chosen.
  m.N103 = hidden(onOff(root, u"N103", u"التسلسل الطبيعي للحروف", false));
  // Shadda before fatha, as written (escaped, so that no editor reorders the marks).
  m.N99 = hidden(onOff(root, u"N99", u"حساب الج\u064F\u0645\u0651\u064E\u0644", false));
  m.N105 = onOff(root, u"N105", u"الكلمة رقم ... في الجدول", true);
  m.N106 = onOff(root, u"N106", u"الحرف رقم ... في الجدول", true);
  m.N102 = separator(root, u"N102");
  // Bound to the copy and select-all edit actions, whose captions and shortcuts they show.
  m.Copy1 = item(root, u"Copy1", u"نسخ النص المحدد", Ctrl('C'));
  m.N100 = item(root, u"N100", u"تحديد كل النص", Ctrl('A'));
}

}  // namespace

void BuildUnit1Menus(ui::Form& form, Unit1Menus& menus) {
  menus.MainMenu1 = &form.MakeMainMenu(u"MainMenu1");
  menus.PopupMenu1 = &form.MakePopupMenu(u"PopupMenu1");
  menus.PopupMenu2 = &form.MakePopupMenu(u"PopupMenu2");
  menus.PopupMenu3 = &form.MakePopupMenu(u"PopupMenu3");
  menus.PopupMenu4 = &form.MakePopupMenu(u"PopupMenu4");
  // Gets no items, but is created so that the pointer is not null.
  menus.PopupMenu5 = &form.MakePopupMenu(u"PopupMenu5");
  // The builders dereference the menu pointers, so the menus must all be created above first.
  buildMainMenu(*menus.MainMenu1, menus);
  buildTableMenu(*menus.PopupMenu1, menus);
  buildLetterBoxMenu(*menus.PopupMenu2, menus);
  buildSearchButtonMenu(*menus.PopupMenu3, menus);
  buildDisplayBoxMenu(*menus.PopupMenu4, menus);
}
