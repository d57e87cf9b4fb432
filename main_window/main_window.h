// The main window of unit Unit1: the verse table and surah table, the display box, the letter
// box, the status line and the view bar, with the unit's shared state (Unit1) and its menus.
//
// This folder is the main window. The class is shared by several command families, each in a
// source file of its own: every section below names the file that holds it. The menus are data
// in menus.{h,cpp}, menu_wiring.cpp connects each item to its command, and the *_core files
// hold the counting rules free of any window. Keep the sections in order and add a family's
// methods in its own section.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "main_window/menus.h"
#include "main_window/program_forms.h"
#include "main_window/shared_state.h"
#include "ui/application.h"
#include "ui/form.h"
#include "ui/host.h"
#include "ui/list_box.h"
#include "ui/rich_edit.h"
#include "ui/string_grid.h"
#include "ui/strings.h"

class TForm1 : public ui::Form, public Unit1Menus {
 public:
  TForm1(ui::Application& app, ProgramForms& forms);
  ~TForm1() override;

  // --------------------------------------------------------------------------- texts of the window

  // The search box's placeholder, which counts as no search text.
  static constexpr const char16_t* kPlaceholder = u" ابحث حسب الرسم الأول (+)";
  // The status text of a command that found nothing.
  static constexpr const char16_t* kNoResults = u"لا يوجد نتائج";

  // ------------------------------------------------------------------------------------ components
  // Layout, top to bottom inside Panel1: Panel2 (view bar), RichEdit1, Label2 (+ Gauge1 over
  // its left end), ListBox1, RadioGroup1, StringGrid1 (the rest).

  ui::Panel* Panel1 = nullptr;
  ui::Panel* Panel2 = nullptr;
  ui::Button* BitBtn1 = nullptr;  // search (Enter); context menu PopupMenu3 (search switches)
  ui::Button* BitBtn4 = nullptr;  // go to verse (F5)
  ui::Button* BitBtn2 = nullptr;  // all surahs (F4)
  ui::Button* BitBtn3 = nullptr;  // all verses (F3)
  ui::Button* BitBtn5 = nullptr;  // variant switch (F2)
  ui::Edit* Edit1 = nullptr;      // search box; context menu PopupMenu5 (empty)
  ui::RichEdit* RichEdit1 = nullptr;  // display box; context menu PopupMenu4
  ui::Label* Label2 = nullptr;        // status line
  ui::Gauge* Gauge1 = nullptr;        // progress gauge, hidden at rest
  ui::ListBox* ListBox1 = nullptr;    // letter box; context menu PopupMenu2
  ui::RadioGroup* RadioGroup1 = nullptr;  // ordering selector
  ui::StringGrid* StringGrid1 = nullptr;  // verse / surah table; context menu PopupMenu1

  // Hidden parts. The two text variants (line k-1 = verse k) and the exports' scratch store.
  ui::Strings ValueListEditor1;  // waw joined
  ui::Strings ValueListEditor2;  // waw apart
  ui::Strings ValueListEditor3;  // scratch of the exports, empty at rest
  // Sort buffer and scratch list of the orderings and others: sorted, never shown.
  ui::ListBox* Lis = nullptr;
  // The save dialog of the exports (filter "Word|*.doc"); FileName keeps the last full name.
  ui::FileDialogRequest SaveDialog1;

  // ---------------------------------------------------------------------------------- shared state

  // The unit-level variables of Unit1 (ayat, waw, souar, ze, n, ar3ibara2, ...).
  Unit1State Unit1;
  // Number of entries of Unit1.ar3ibara3 (the word preview's highlight phrases).
  int ka = 0;
  // The other windows of the program.
  ProgramForms& Forms;

  // The active text variant (ValueListEditor1 when waw, else ValueListEditor2).
  const ui::Strings& ActiveVariant() const { return Unit1.waw ? ValueListEditor1 : ValueListEditor2; }
  // The desktop services (message boxes, input boxes, dialogs, modal showing).
  ui::Host& host() const { return App().host(); }

  // ---------------------------------------------------- start-up and window state: main_window.cpp

  void FormCreate();
  void FormShow();
  void FormClose(ui::TCloseAction& action);
  void FormResize();
  // Fills the surah tables and rebuilds Unit1.souar from the active text variant.
  void tormel_show();
  // View reset of the whole-table views.
  void tormel();
  // Publishes the status text and sets the commands that depend on a result (a result rows).
  void bit(int a);
  // No-results state: one empty data row, empty display box and letter box, "لا يوجد نتائج".
  void nigatif(int v);
  // The all-verses status text of the text column as it stands (words less 3, letters less 14).
  std::u16string AllVersesStatus() const;
  // The status line's counts of a text column (the header's cell first).
  static std::u16string VersesStatus(std::span<const std::u16string_view> column);
  // The status line of all verses, from the words and letters of their text.
  static std::u16string VersesStatus(long long words, long long letters);

  // -------------------------------------------------- verse table and surah table views: views.cpp

  void BitBtn3Click();  // all verses
  void BitBtn2Click();  // all surahs
  void BitBtn5Click();  // variant switch
  // Writes row r of the verse table for global verse index k with the verse text (serial r,
  // label, verse number, text, words, letters, repetition "0").
  void WriteVerseRow(int r, int k, const std::u16string& text, const std::u16string& repetition = u"0");
  static std::vector<std::u16string> VerseRowCells(int r, int k, const std::u16string& text,
                                                   const std::u16string& repetition);
  // Writes the verse table's eight headers into row 0.
  void WriteVerseHeaders();
  // Writes the surah table's seven headers into row 0.
  void WriteSurahHeaders();

  // ------------------------------------------------------- display box and letter box: display.cpp

  // Colour reset of the display box: everything black and plain.
  void style();
  // Shows ss with count format cv ("000" verse, "0000" surah); two = two-phrase mode.
  void tormel_2(const std::u16string& ss, const std::u16string& cv, bool two);
  // Shows ss with count format cv, colouring the phrase list Unit1.ar3ibara2[1..n].
  void tormel_3(const std::u16string& ss, const std::u16string& cv);
  // tormel_3 while Unit1.n > 0, else tormel_2 with the mode last stored in Unit1.na3am (the
  // third argument has no effect).
  void tormel_4(const std::u16string& ss, const std::u16string& cv, bool two);
  // Shows row n of the table; nothing while the display box is empty.
  void tormel_5(int n);
  void StringGrid1SelectCell(int ACol, int ARow, bool& CanSelect);
  // Fills the letter box with the letters of ss (header, separator, count lines).
  void FillLetterBox(const std::u16string& ss, const std::u16string& cv);

  // ------------------------------------------------------------------------ ordering: ordering.cpp

  // The ordering selector's command: orders the table by the chosen option.
  void RadioGroup1Click();
  void N84Click();  // orders the verse table by verse number
  void N73Click();  // reverses the order of the rows

  // --------------------------------------------- temporary save and row deletion: save_restore.cpp

  void N93Click();  // keeps the verse table in memory
  void N94Click();  // puts the kept verse table back
  void N97Click();  // deletes the selected rows of the verse table (Delete)
  void N98Click();  // deletes the selected rows of the surah table (Delete)

  // --------------------------------------------------- edit actions (ActionList1): main_window.cpp

  // Copy the selected text of the focused edit box (display box or search box).
  void EditCopy1Execute();
  // Select the whole text of the focused edit box.
  void EditSelectAll1Execute();

  // ----------------------------- selection statistics and letter-box commands: selection_stats.cpp

  // Statistics of the display box's selection into the status line.
  void selectrich();
  void RichEdit1SelectionChange();
  void RichEdit1MouseMove(ui::TShiftState Shift, int X, int Y);
  void RichEdit1Change();
  // A line of the letter box was clicked: its letter in red, its count (or the running sum).
  void ListBox1Click();
  void N89Click();  // the letter summation switch has toggled
  void Label2DblClick();  // clears the status line and the letter sum
  void N107Click();       // the same from the letter box's menu
  void Label2MouseMove(ui::TShiftState Shift, int X, int Y);
  // Letters of the whole table (Ctrl+F11): allayat in the verse table, allsouar in the surah table.
  void N6Click();
  void allayat();
  void allsouar();
  void N80Click();  // reverses the letter lines
  // The sum of a count column over the rows above the row shown in the display box.
  std::optional<int> RowsAboveShownRow(int col) const;
  // While above 0, selection changes of the display box run no statistics: the commands that
  // colour the display box select range after range (each range would otherwise sum the
  // whole table) and write the status line themselves.
  int SelectionStatsMuted = 0;
  struct MuteSelectionStats {
    explicit MuteSelectionStats(TForm1& f) : form(f) { ++form.SelectionStatsMuted; }
    ~MuteSelectionStats() { --form.SelectionStatsMuted; }
    MuteSelectionStats(const MuteSelectionStats&) = delete;
    MuteSelectionStats& operator=(const MuteSelectionStats&) = delete;
    TForm1& form;
  };

  // ----------------------------------- menu enabling and keyboard map: menu_rules.cpp, key_map.cpp

  // Opening rules of the main menu's submenus (N20Click does nothing) and of two context menus.
  void N37Click();
  void N8Click();
  void N7Click();
  void N20Click();
  void PopupMenu1Popup();
  void PopupMenu2Popup();
  // The window sees every key before the focused control.
  void FormKeyDown(ui::Word& Key, ui::TShiftState Shift);
  void FormKeyPress(char16_t& Key);
  // The display box holds text (the condition of many rules and keys).
  bool DisplayHoldsText() const;
  // Connects the menu items, the opening rules, the keyboard map and the display box, status
  // line and letter box events to their commands. Items whose commands are not built yet stay
  // unconnected and do nothing when chosen.
  void wire_menus();

  // --------------------------------------------------------------------- tool launching: tools.cpp

  // The tool windows, each shown modally: the go-to-verse dialog (F5), the about box (F1), the
  // prime factorisation window (Ctrl+F12), the notebook, the phrase list window (from the
  // letter box's menu and, Ctrl+N, for the multi-phrase searches), the choose-verses and the
  // choose-surahs windows.
  void BitBtn4Click();
  void N108Click();
  void N12Click();
  void N47Click();
  void N113Click();
  void N78Click();
  void N96Click();
  void N91Click();
  // The desktop calculator (main menu, Ctrl+T; table menu).
  void N44Click();
  void N82Click();
  // Writes the rules-of-counting document into the program's private folder and opens it
  // (Ctrl+K); says why when it cannot.
  void N27Click();
  // The letter hand-off to the phrase list: clear it; clear it and add every letter; add every
  // letter of the letter box and show the list; add the letters it does not hold yet and show it.
  void N109Click();
  void N90Click();
  void idafakol();
  void N92Click();

  // --------------------------------------------------------------------- phrase search: search.cpp

  // Searches the whole active text (verse table) or the 114 surah texts (surah table) for m.
  void bahte(std::u16string m);
  // Searches only the rows now in the table and keeps the rows with occurrences.
  void bahte_2(std::u16string m);
  // Counts m again in every row of the verse table and keeps all rows (restored table).
  void bahte_3(std::u16string m);
  void BitBtn1Click();  // the search command (search button, Enter)
  void N86Click();      // the search restricted to the rows in the table (Ctrl+Enter)
  void N77Click();      // every verse that contains the shown verse (Ctrl+E)
  void N88Click();      // the scope switch has toggled
  void Edit1Enter();    // the search box receives the focus
  // The search text check: writes s and j; false after the message (and with the focus in the
  // search box) when m is empty or the placeholder.
  bool SearchTextGiven(const std::u16string& m);

  // ------------ verse and surah statistics: verse_stats.cpp, surah_stats.cpp, repetition_stats.cpp

  void N1Click();  // verses that begin with the search text (F6)
  void N2Click();  // verses that end with it (F7)
  void N3Click();  // verses that begin with one phrase and end with another (F8)
  void N5Click();  // verses with a number of letters (F9)
  void N4Click();  // verses with a number of words (F10)
  // a = 1 compares letter counts, a = 2 word counts; me is the message for a missing number.
  void adadhoka(ui::Word a, const std::u16string& me);
  void N46Click();  // verses with the nabra sign (hidden item)
  // Reads the search box into s and j for the begin and end statistics; false after the
  // message when it holds no text.
  bool VersePhraseGiven();
  // Shows the message of a statistic whose search box text will not do, then puts the focus in
  // the search box with its text selected.
  void RefuseSearchBoxText(const std::u16string& message);
  // Asks the beginning phrase into Unit1.a and the ending phrase into Unit1.b (their lengths
  // into Unit1.X and Unit1.Y); false after `message` when either is empty.
  bool BeginAndEndGiven(const std::u16string& beginPrompt, const std::u16string& endPrompt,
                        const std::u16string& message);

  // Surah statistics (surah table): the surahs that begin with the search text (Alt+F9), end
  // with it (Alt+F10), or begin with one phrase and end with another (Alt+F11); m = 1, 2, 3.
  void N24Click();
  void N25Click();
  void N31Click();
  void souratabda(ui::Word m);
  void N01Click();  // surahs with the nabra sign (hidden item)

  // Repetition of whole verse texts (verse table): each distinct text once with its count
  // (Ctrl+F), the later occurrences of repeated texts (Ctrl+G), the repeated texts with their
  // counts (Ctrl+H), the texts that occur once (Ctrl+L), every verse equal to the shown verse
  // (Ctrl+D); and the verses that are not in the table (table menu).
  void N48Click();
  void N49Click();
  void N210Click();
  void N310Click();
  void N51Click();
  void N79Click();

  // --------------------------------------------------------------- word statistics: word_stats.cpp

  // The word frequency table of ss from position r (1-based) into the word table window, shown
  // modally; the caller has written the window's caption.
  void farz(const std::u16string& ss, int r);
  // The highlight phrases of the word preview from c: one phrase, or one per character while
  // Unit1.na3am holds.
  void tafkik(const std::u16string& c);
  void N13Click();  // the words of the verse table (F11)
  void N15Click();  // the words of the display box (F12)
  void N9Click();   // words that begin with the search text (Ctrl+F6)
  void N10Click();  // words that end with it (Ctrl+F7)
  void N11Click();  // words that begin with one text and end with another (Ctrl+F8)
  void N17Click();  // words of a number of letters (Ctrl+F9)
  void N18Click();  // words that contain the search text (Ctrl+F5)
  void N02Click();  // words with the nabra sign (hidden item)
  void N43Click();  // words that hold the letters in their order (Ctrl+F10)
  void N45Click();  // words that hold the letters in any order (Alt+F12)
  // The search box text of a word statistic; false after `message` (the search box focused,
  // its text selected) when it is empty or the placeholder.
  bool WordTextGiven(const std::u16string& message);

  // -------------------------------------------------------------------------- filters: filters.cpp

  // Range, exclusion and divisibility filters of the rows now in the table. q picks the column
  // and, for the range filters, keeping (q = 1..5, 11) or excluding (6..10, 12); v is the first
  // bound's prompt and c the message for bounds that are missing or no numbers.
  void farz_farz(ui::Word q, const std::u16string& v, const std::u16string& c);
  void farz_souar(ui::Word q, const std::u16string& v, const std::u16string& c);
  void qabiliat(ui::Word q);
  void qabiliat_souar(ui::Word q);
  // The items of the three filter submenus of the table's menu.
  void N74Click();
  void N56Click();
  void N55Click();
  void N57Click();
  void N52Click();
  void N53Click();
  void N54Click();
  void N75Click();
  void N60Click();
  void N61Click();
  void N62Click();
  void N63Click();
  void N64Click();
  void N65Click();
  void N76Click();
  void N67Click();
  void N68Click();
  void N69Click();
  void N70Click();
  void N71Click();
  void N72Click();

  // ------------------------------------------------------------------------ locators: locators.cpp

  // Locators: word k of the display box (Ctrl+F1) and of the verse table (Ctrl+F2), letter k of
  // the display box (Ctrl+F3) and of the verse table (Ctrl+F4).
  void N22Click();
  void N28Click();
  void N29Click();
  void N30Click();

  // -------------------------------------------------------------------------- exports: exports.cpp

  // Exports to files for a word processor (doc text exports). The naming rule, shared with the
  // word table window's export: shows SaveDialog1; when confirmed, the chosen name with ".doc"
  // appended becomes the dialog's file name and is returned; nothing when cancelled.
  std::optional<std::u16string> AskDocName();
  // Writes the lines whole as a doc text export: the system code page (UTF-8 with its mark),
  // every line (the last one too) ended by CR LF; an existing file is replaced whole or not at
  // all.
  static void WriteDocLines(const std::u16string& name, const std::vector<std::u16string>& lines);
  // Table export with (bitikrar) and without (dountikrar) the repetition column; b: a verse
  // text line under every row (verse table only); t: only the selected rows.
  void bitikrar(bool b, bool t);
  void dountikrar(bool b, bool t);
  void N26Click();  // the display box as rich text (Alt+F1)
  void N35Click();  // the letter box under a heading (Alt+F2; also N81)
  void N36Click();  // all rows without the verse texts (Alt+F3)
  void N38Click();  // all rows with the verse texts (Alt+F4)
  void N39Click();  // the selected rows without the verse texts (Alt+F5)
  void N40Click();  // the selected rows with the verse texts (Alt+F6)
  void N33Click();  // the whole variant with the waw apart (Alt+F7)
  void N34Click();  // the whole variant with the waw joined (Alt+F8)

 private:
  // The table export's lines into ValueListEditor3 (both forms).
  void TableExportLines(bool repetition, bool b, bool t);
  void BuildLayout();
  // The start of showing ss: the colours reset, ss in the display box, its letters in the
  // letter box with count format cv.
  void StartShowing(const std::u16string& ss, const std::u16string& cv);
  // The end of showing: the caret at the start of the display box, the status text in the
  // status line, the focus back in the table.
  void FinishShowing();
  // Colours red every occurrence of phrase p (its own length) in the display text; lillah
  // applies the rule of "لله" (the range starts one character earlier and is 4 long).
  void ColourPhrase(const std::u16string& text, const std::u16string& p, int len, bool lillah);
  void ColourRange(int start, int length);
};
