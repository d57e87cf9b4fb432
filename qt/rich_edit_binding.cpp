// The rich edit: a text edit that shows the control's text and its coloured runs, follows its
// selection and reports what the user types or selects.
#include <QFontMetricsF>
#include <QScrollBar>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <limits>
#include <vector>

#include "qt/binding_kit.h"
#include "ui/rich_edit.h"

namespace qt {

namespace {

// The rich edit's text in the Qt document: one block per line, and a line longer than
// kLongLine code units (the longest surah is half as long) cut into blocks of at most
// kPieceLength. The text lays out block by block, and only the blocks on view at first, so a
// line of millions of characters shows at once. The cuts are the document's only: a block
// that ends in one carries kSoftEnd as its user state, and the text read back from the
// document joins it to the next block.
constexpr int kLongLine = 65536;
constexpr int kPieceLength = 8192;
constexpr int kSoftEnd = 1;

// The toolkit lays a text out on pages, by default of 8388607 pixels (the int range over 256).
// A wrapped text taller than that keeps the layout busy for minutes, and the window stops
// answering (a notebook of one ten-million-character line).
// Such a text gets pages of kTallPage pixels, the most the fixed point holds with room to
// spare; it then lays out whole when it is shown, a second or two for ten million characters.
// A text too tall even for those pages is shown without wrapping: its lines and the pieces of
// its long lines one below the other.
constexpr double kDefaultPage = 8388607.0;
constexpr double kTallPage = 30000000.0;

// How far beyond the view, in positions, the coloured runs are drawn already.
constexpr int kOverlayMargin = 4000;

// How tall the text would be wrapped to the given width, roughly.
double WrappedHeight(const QTextDocument& doc, int width) {
  const QFontMetricsF fm(doc.defaultFont());
  const double perLine = std::max(1.0, width - 2 * doc.documentMargin());
  const double lines = doc.characterCount() * fm.averageCharWidth() / perLine + doc.blockCount();
  return lines * fm.lineSpacing();
}

// The characters the document cannot hold in a block: its own paragraph separator and frame
// markers, and the line breaks. Each one inserted becomes a break between two blocks.
bool BreaksBlock(char16_t ch) {
  return ch == u'\r' || ch == u'\n' || ch == u'\u2029' || ch == u'\uFDD0' || ch == u'\uFDD1';
}

// A text edit that tells when it has been resized, the toolkit then setting the page size
// anew, and that keeps what the user is inserting (typed, pasted, dropped, composed) while the
// document takes it: the breaks between blocks it makes are told apart by it.
class PagedTextEdit : public QTextEdit {
 public:
  using QTextEdit::QTextEdit;
  std::function<void()> afterResize;
  const QString& Inserting() const { return inserting_; }

 protected:
  void resizeEvent(QResizeEvent* e) override {
    QTextEdit::resizeEvent(e);
    if (afterResize) afterResize();
  }
  void keyPressEvent(QKeyEvent* e) override {
    KeepInserting keep(*this, e->text());
    // The frame markers are no characters to the toolkit, which would drop them as typed.
    const QString t = e->text();
    if (!isReadOnly() && !t.isEmpty() && !(e->modifiers() & Qt::ControlModifier) &&
        std::any_of(t.begin(), t.end(), [](QChar c) { return c == QChar(0xFDD0) || c == QChar(0xFDD1); })) {
      textCursor().insertText(t);
      ensureCursorVisible();
      e->accept();
      return;
    }
    QTextEdit::keyPressEvent(e);
  }
  void insertFromMimeData(const QMimeData* source) override {
    KeepInserting keep(*this, source->text());
    QTextEdit::insertFromMimeData(source);
  }
  void inputMethodEvent(QInputMethodEvent* e) override {
    KeepInserting keep(*this, e->commitString());
    QTextEdit::inputMethodEvent(e);
  }

 private:
  struct KeepInserting {
    PagedTextEdit& edit;
    KeepInserting(PagedTextEdit& e, const QString& text) : edit(e) { edit.inserting_ = text; }
    ~KeepInserting() { edit.inserting_.clear(); }
  };
  QString inserting_;
};

// Where the text's long lines are cut: positions before which a piece starts, ascending,
// after a blank where one is near.
std::vector<int> SoftCuts(const std::u16string& text) {
  std::vector<int> cuts;
  const int n = static_cast<int>(text.size());
  int lineStart = 0;
  for (int i = 0; i <= n; ++i) {
    if (i < n && !BreaksBlock(text[static_cast<size_t>(i)])) continue;
    for (int from = lineStart; i - lineStart > kLongLine && i - from > kPieceLength;) {
      int cut = from + kPieceLength;
      int blank = cut;
      while (blank > cut - 512 && text[static_cast<size_t>(blank - 1)] != u' ') --blank;
      if (text[static_cast<size_t>(blank - 1)] == u' ') cut = blank;
      else if (QChar::isHighSurrogate(text[static_cast<size_t>(cut - 1)])) --cut;
      cuts.push_back(cut);
      from = cut;
    }
    if (i + 1 < n && text[static_cast<size_t>(i)] == u'\r' && text[static_cast<size_t>(i + 1)] == u'\n') ++i;
    lineStart = i + 1;
  }
  return cuts;
}

// Positions of the ui text against the document's: every break between two blocks is one
// position in the document and stands for what the ui text has there (CR LF, CR, LF, U+2029,
// U+FDD0 or U+FDD1), or for nothing at a cut of a long line.
class PositionMap {
 public:
  // From the ui text and its cuts.
  void Build(const std::u16string& text, const std::vector<int>& cuts) {
    blocks_.clear();
    const int n = static_cast<int>(text.size());
    auto at = [&](int i) { return text[static_cast<size_t>(i)]; };
    int start = 0, qt = 0;
    size_t c = 0;
    for (;;) {
      const int nextCut = c < cuts.size() ? cuts[c] : n + 1;
      int j = start;
      while (j < n && j < nextCut && !BreaksBlock(at(j))) ++j;
      Block b{start, qt, j - start, {}, 0};
      if (j == nextCut) ++c;  // a cut: the next block starts with the character at j
      else if (j < n) {
        b.sep[b.sepLen++] = at(j);
        if (at(j) == u'\r' && j + 1 < n && at(j + 1) == u'\n') b.sep[b.sepLen++] = u'\n';
      }
      blocks_.push_back(b);
      qt += j - start + 1;
      if (j >= n) break;
      start = j + b.sepLen;
    }
  }
  // From the document, whose breaks stand for CR LF but at a block marked as ending in a cut.
  void Build(const QTextDocument& doc) {
    blocks_.clear();
    int ui = 0, qt = 0;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
      Block k{ui, qt, b.length() - 1, {}, 0};
      if (b.next().isValid() && b.userState() != kSoftEnd) k.sep[0] = u'\r', k.sep[1] = u'\n', k.sepLen = 2;
      blocks_.push_back(k);
      ui += k.len + k.sepLen;
      qt += k.len + 1;
    }
  }
  // A position between CR and LF stands at the start of the next line, as a line break is
  // one position in the rich edit control.
  int ToQt(int pos) const {
    const Block* b = find(pos, &Block::ui);
    if (!b) return pos;
    int d = pos - b->ui;
    return d <= b->len ? b->qt + d : b->qt + b->len + 1;
  }
  // Block k of the document ends in a cut, not in a line break.
  bool CutAfter(size_t k) const { return k + 1 < blocks_.size() && blocks_[k].sepLen == 0; }
  int ToUi(int pos) const {
    const Block* b = find(pos, &Block::qt);
    if (!b) return pos;
    return b->ui + std::min(pos - b->qt, b->len);
  }

  // The change the document reports (`added` positions from `from` in place of `removed`), as
  // a change of the ui text: the code units from `at` (`length` of them) that `text` replaces.
  // The breaks the change made stand for the breaks of `inserted`, what the user was
  // inserting, in order (a line break, typed or pasted, for CR LF), or for CR LF when they do
  // not match it. False when the document does not hold what the map says it held.
  struct UiChange {
    int at = 0, length = 0;
    std::u16string text;
  };
  bool Follow(const QTextDocument& doc, int from, int removed, int added, const QString& inserted, UiChange& out) {
    if (blocks_.empty()) return false;
    const Block& tail = blocks_.back();
    if (from < 0 || removed < 0 || from + removed > tail.qt + tail.len) return false;
    const size_t i0 = index(from, &Block::qt), i1 = index(from + removed, &Block::qt);
    out.at = ToUi(from);
    out.length = ToUi(from + removed) - out.at;
    out.text.clear();

    std::vector<Block> made;
    const QTextBlock first = doc.findBlock(from), last = doc.findBlock(from + added);
    if (!first.isValid() || !last.isValid() || first.position() != blocks_[i0].qt) return false;
    const std::vector<std::u16string> breaks = Breaks(inserted);
    const size_t madeBreaks = static_cast<size_t>(last.blockNumber() - first.blockNumber());
    int ui = blocks_[i0].ui;
    for (QTextBlock b = first;; b = b.next()) {
      Block k{ui, b.position(), b.length() - 1, {}, 0};
      if (b == last) {
        std::copy(std::begin(blocks_[i1].sep), std::end(blocks_[i1].sep), std::begin(k.sep));
        k.sepLen = blocks_[i1].sepLen;
      } else {
        const std::u16string brk = breaks.size() == madeBreaks ? breaks[made.size()] : u"\r\n";
        std::copy(brk.begin(), brk.end(), std::begin(k.sep));
        k.sepLen = static_cast<int>(brk.size());
      }
      // What of this block lies in the change: its text, then its break.
      const int a = std::max(from, k.qt), z = std::min(from + added, k.qt + k.len);
      if (z > a) {
        const QString t = b.text().mid(a - k.qt, z - a);
        out.text.append(reinterpret_cast<const char16_t*>(t.utf16()), static_cast<size_t>(t.size()));
      }
      if (b != last) out.text.append(k.sep, static_cast<size_t>(k.sepLen));
      made.push_back(k);
      ui += k.len + k.sepLen;
      if (b == last) break;
    }
    const int dQt = added - removed, dUi = static_cast<int>(out.text.size()) - out.length;
    for (size_t k = i1 + 1; k < blocks_.size(); ++k) blocks_[k].qt += dQt, blocks_[k].ui += dUi;
    blocks_.erase(blocks_.begin() + static_cast<std::ptrdiff_t>(i0), blocks_.begin() + static_cast<std::ptrdiff_t>(i1) + 1);
    blocks_.insert(blocks_.begin() + static_cast<std::ptrdiff_t>(i0), made.begin(), made.end());
    // The document marks the blocks that end in a cut, for reading it whole.
    QTextBlock b = first;
    for (size_t k = i0; k < i0 + made.size() && b.isValid(); ++k, b = b.next())
      b.setUserState(CutAfter(k) ? kSoftEnd : -1);
    const Block& end = blocks_.back();
    return static_cast<int>(blocks_.size()) == doc.blockCount() && end.qt + end.len + 1 == doc.characterCount();
  }

 private:
  struct Block {
    int ui, qt, len;  // starts, length of the text
    char16_t sep[2];  // what the break after it stands for in the ui text
    int sepLen;
  };
  // The breaks between blocks that a text makes in the document, as the ui text keeps them.
  static std::vector<std::u16string> Breaks(const QString& text) {
    std::vector<std::u16string> out;
    for (qsizetype i = 0; i < text.size(); ++i) {
      const char16_t ch = text[i].unicode();
      if (!BreaksBlock(ch)) continue;
      if (ch == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
      out.push_back(ch == u'\r' || ch == u'\n' ? u"\r\n" : std::u16string(1, ch));
    }
    return out;
  }
  size_t index(int pos, int Block::*key) const {
    auto it = std::upper_bound(blocks_.begin(), blocks_.end(), pos, [key](int p, const Block& b) { return p < b.*key; });
    return it == blocks_.begin() ? 0 : static_cast<size_t>(it - blocks_.begin()) - 1;
  }
  const Block* find(int pos, int Block::*key) const { return blocks_.empty() ? nullptr : &blocks_[index(pos, key)]; }
  std::vector<Block> blocks_;
};

// The text of a stretch of the ui text for the document: line breaks as the document's, a
// break at every cut.
QString DocumentText(const std::u16string& text, int from, int to, const std::vector<int>& cuts) {
  QString s;
  s.reserve(to - from + 16);
  auto cut = std::upper_bound(cuts.begin(), cuts.end(), from);
  for (int i = from; i < to; ++i) {
    if (cut != cuts.end() && *cut == i) {
      s += QChar('\n');
      ++cut;
    }
    char16_t ch = text[static_cast<size_t>(i)];
    if (ch == u'\r' && i + 1 < to && text[static_cast<size_t>(i + 1)] == u'\n') continue;  // CR LF: one break
    s += BreaksBlock(ch) ? QChar('\n') : QChar(ch);
  }
  return s;
}

// The text the document holds, as the ui text: CR LF between lines, nothing at a cut.
std::u16string WidgetText(const QTextDocument& doc) {
  std::u16string t;
  for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
    const QString s = b.text();
    t.append(reinterpret_cast<const char16_t*>(s.utf16()), static_cast<size_t>(s.size()));
    if (b.next().isValid() && b.userState() != kSoftEnd) t += u"\r\n";
  }
  return t;
}

class RichEditBinding : public Binding {
 public:
  RichEditBinding(FrontEnd& fe, ui::Control& c, QWidget* parent) : Binding(fe, c), rich_(static_cast<ui::RichEdit&>(c)) {
    auto* edit = new PagedTextEdit(parent);
    // Resizes come in bursts as a window shows: the pages are fitted once, after the burst.
    fit_ = new QTimer(edit);
    fit_->setSingleShot(true);
    fit_->setInterval(50);
    QObject::connect(fit_, &QTimer::timeout, edit, [this] { fitPages(); });
    edit->afterResize = [this] {
      fit_->start();
      overlay();
    };
    QObject::connect(edit->verticalScrollBar(), &QScrollBar::valueChanged, edit, [this] { overlay(); });
    QObject::connect(edit->horizontalScrollBar(), &QScrollBar::valueChanged, edit, [this] { overlay(); });
    edit_ = edit;
    edit_->setAcceptRichText(false);
    edit_->setUndoRedoEnabled(false);
    widget_ = edit_;
    QObject::connect(edit_, &QTextEdit::selectionChanged, edit_, [this] { userSelected(); });
    QObject::connect(edit_, &QTextEdit::cursorPositionChanged, edit_, [this] { userSelected(); });
    QObject::connect(edit_->document(), &QTextDocument::contentsChange, edit_,
                     [this](int from, int removed, int added) { userChanged(from, removed, added); });
  }

 protected:
  void userSelected() {
    if (fe_.Syncing() || typing_) return;
    QTextCursor cur = edit_->textCursor();
    int a = map_.ToUi(cur.selectionStart()), b = map_.ToUi(cur.selectionEnd());
    if (a == rich_.SelStart() && b - a == rich_.SelLength()) return;
    selStart_ = a;
    selLength_ = b - a;
    fe_.Deliver([&] { rich_.UserSelect(a, b - a); });
  }
  // The user typed, deleted, pasted or dropped: the change the document reports is made in
  // the ui text in the same place, whatever the size of the text. A line break typed or
  // pasted inside a block that ends in a cut splits it: the new breaks are what was inserted,
  // and the cut ends the last of the pieces, where it stands now.
  void userChanged(int from, int removed, int added) {
    if (fe_.Syncing() || rich_.ReadOnly || (removed == 0 && added == 0)) return;
    QTextDocument* doc = edit_->document();
    PositionMap::UiChange change;
    if (!map_.Follow(*doc, from, removed, added, edit_->Inserting(), change)) {
      // Not what the map knew: the document is read whole, its breaks as line breaks.
      map_.Build(*doc);
      change = {0, static_cast<int>(rich_.Text().size()), WidgetText(*doc)};
    }
    QTextCursor cur = edit_->textCursor();
    int a = map_.ToUi(cur.selectionStart()), b = map_.ToUi(cur.selectionEnd());
    selStart_ = a;
    selLength_ = b - a;
    typing_ = true;
    typedVersion_ = rich_.TextVersion() + 1;
    fe_.Deliver([&] { rich_.UserReplace(change.at, change.length, change.text, a, b - a); });
    typing_ = false;
  }

  // The text's own format, and a coloured run's.
  QTextCharFormat plainFormat() const {
    QTextCharFormat plain;
    QColor base = ToQColor(rich_.Font.Color);
    plain.setForeground(base.isValid() ? base : QColor(Qt::black));
    plain.setFont(MapFont(rich_.Font));
    return plain;
  }
  static QTextCharFormat runFormat(const QTextCharFormat& plain, const ui::TextRun& r) {
    QTextCharFormat f = plain;
    QColor c = ToQColor(r.Color);
    f.setForeground(c.isValid() ? c : plain.foreground().color());
    f.setFontWeight(r.Style & ui::fsBold ? QFont::Bold : QFont::Normal);
    f.setFontItalic(r.Style & ui::fsItalic);
    f.setFontUnderline(r.Style & ui::fsUnderline);
    f.setFontStrikeOut(r.Style & ui::fsStrikeOut);
    return f;
  }

  // The coloured runs are drawn over the text, not held in the document: a change of colours
  // then lays nothing out again (a surah of 30,000 letters with thousands of hits). Only the
  // runs on view, and a margin around them, are handed to the widget, again whenever the view
  // moves.
  void recolour() {
    shownRuns_ = rich_.Runs();
    overlay();
  }
  void overlay() {
    if (rebuilding_) return;  // the view moves as the old text goes: the runs come after the new one
    QList<QTextEdit::ExtraSelection> on;
    if (!shownRuns_.empty()) {
      QWidget* port = edit_->viewport();
      int lo = std::numeric_limits<int>::max(), hi = 0;
      for (QPoint corner : {QPoint(0, 0), QPoint(port->width(), 0), QPoint(0, port->height()), QPoint(port->width(), port->height())}) {
        const int at = edit_->cursorForPosition(corner).position();
        lo = std::min(lo, at);
        hi = std::max(hi, at);
      }
      lo = map_.ToUi(std::max(0, lo - kOverlayMargin));
      hi = map_.ToUi(hi + kOverlayMargin);
      const QTextCharFormat plain = plainFormat();
      auto run = std::lower_bound(shownRuns_.begin(), shownRuns_.end(), lo,
                                  [](const ui::TextRun& r, int pos) { return r.Start + r.Length <= pos; });
      for (; run != shownRuns_.end() && run->Start <= hi; ++run) {
        QTextEdit::ExtraSelection sel;
        sel.cursor = QTextCursor(edit_->document());
        sel.cursor.setPosition(map_.ToQt(run->Start));
        sel.cursor.setPosition(map_.ToQt(run->Start + run->Length), QTextCursor::KeepAnchor);
        sel.format = runFormat(plain, *run);
        on.push_back(sel);
      }
    }
    if (on.isEmpty() && edit_->extraSelections().isEmpty()) return;
    edit_->setExtraSelections(on);
  }

  void rebuild() {
    QTextDocument* doc = edit_->document();
    const std::u16string& text = rich_.Text();
    const std::vector<int> cuts = SoftCuts(text);
    map_.Build(text, cuts);
    const QTextCharFormat plain = plainFormat();
    // The old text's runs go first: drawn on the new text they would fall on other letters, or
    // past its end.
    rebuilding_ = true;
    shownRuns_.clear();
    edit_->setExtraSelections({});
    doc->clear();
    QTextCursor cur(doc);
    cur.beginEditBlock();
    QTextBlockFormat block;
    block.setLayoutDirection(rich_.RightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    block.setAlignment(ToQAlign(rich_.Alignment));
    cur.setBlockFormat(block);
    if (!text.empty()) cur.insertText(DocumentText(text, 0, static_cast<int>(text.size()), cuts), plain);
    cur.endEditBlock();
    if (!cuts.empty()) {
      size_t k = 0;
      for (QTextBlock b = doc->begin(); b.isValid(); b = b.next(), ++k)
        if (map_.CutAfter(k)) b.setUserState(kSoftEnd);
    }
    rebuilding_ = false;
    recolour();
  }

  // Tall pages for a wrapped text that the default pages cannot hold, the default otherwise.
  // A hidden text is not laid out for its pages: it is once it shows, at its width then.
  double pageHeight() const {
    const bool tall = edit_->isVisible() && edit_->lineWrapMode() == QTextEdit::WidgetWidth &&
                      WrappedHeight(*edit_->document(), edit_->width()) > kDefaultPage / 2;
    return tall ? kTallPage : -1;
  }
  void fitPages() {
    QTextDocument* doc = edit_->document();
    const double height = pageHeight();
    if (doc->pageSize().height() != height) doc->setPageSize(QSizeF(doc->pageSize().width(), height));
  }

  void applyFont(const QFont& f) override {
    Binding::applyFont(f);
    edit_->document()->setDefaultFont(f);
    textVersion_ = ~0ull;  // the text is drawn in the font: rebuild
  }

  void syncOwn(bool force) override {
    if (edit_->isReadOnly() != rich_.ReadOnly) {
      edit_->setReadOnly(rich_.ReadOnly);
      if (rich_.ReadOnly) edit_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
      else edit_->setTextInteractionFlags(Qt::TextEditorInteraction);
    }
    auto bar = rich_.ScrollBars ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff;
    if (edit_->verticalScrollBarPolicy() != bar) edit_->setVerticalScrollBarPolicy(bar);
    if (force || border_ != rich_.BorderNone) edit_->setFrameShape((border_ = rich_.BorderNone) ? QFrame::NoFrame : QFrame::StyledPanel);
    if (force || hide_ != rich_.HideSelection) {
      hide_ = rich_.HideSelection;
      QPalette p = edit_->palette();
      if (hide_) {
        p.setColor(QPalette::Inactive, QPalette::Highlight, p.color(QPalette::Inactive, QPalette::Base));
        p.setColor(QPalette::Inactive, QPalette::HighlightedText, p.color(QPalette::Inactive, QPalette::Text));
      } else {
        p.setColor(QPalette::Inactive, QPalette::Highlight, p.color(QPalette::Active, QPalette::Highlight));
        p.setColor(QPalette::Inactive, QPalette::HighlightedText, p.color(QPalette::Active, QPalette::HighlightedText));
      }
      edit_->setPalette(p);
    }
    bool textChanged = force || textVersion_ != rich_.TextVersion() || runsVersion_ != rich_.RunsVersion();
    if (textChanged) {
      const bool sameText = !force && textVersion_ == rich_.TextVersion();
      // What the user typed is already in the widget, unless it still shows colours the text
      // no longer has.
      const bool typed = !force && rich_.TextVersion() == typedVersion_ && shownRuns_.empty() && rich_.Runs().empty();
      textVersion_ = rich_.TextVersion();
      runsVersion_ = rich_.RunsVersion();
      if (sameText) recolour();
      else if (!typed) rebuild();
    }
    // After the text, before the caret is brought into view: how it wraps depends on it.
    const double wrappedHeight = WrappedHeight(*edit_->document(), edit_->width());
    auto wrap = rich_.WordWrap && wrappedHeight < kTallPage * 0.8 ? QTextEdit::WidgetWidth : QTextEdit::NoWrap;
    if (edit_->lineWrapMode() != wrap) edit_->setLineWrapMode(wrap);
    if (edit_->document()->pageSize().height() != pageHeight()) fit_->start();
    if (textChanged || selStart_ != rich_.SelStart() || selLength_ != rich_.SelLength()) {
      selStart_ = rich_.SelStart();
      selLength_ = rich_.SelLength();
      QTextCursor cur(edit_->document());
      int n = edit_->document()->characterCount() - 1;
      cur.setPosition(std::clamp(map_.ToQt(selStart_), 0, n));
      cur.setPosition(std::clamp(map_.ToQt(selStart_ + selLength_), 0, n), QTextCursor::KeepAnchor);
      edit_->setTextCursor(cur);
      edit_->ensureCursorVisible();
    }
  }

 private:
  ui::RichEdit& rich_;
  PagedTextEdit* edit_;
  QTimer* fit_;  // fits the pages once the widget has its size
  bool rebuilding_ = false;  // the document is being filled anew
  PositionMap map_;
  std::uint64_t textVersion_ = ~0ull, runsVersion_ = ~0ull;
  std::uint64_t typedVersion_ = ~0ull;  // the version of the text the user's last change made
  std::vector<ui::TextRun> shownRuns_;  // the coloured runs the widget shows
  int selStart_ = -1, selLength_ = -1;
  bool hide_ = false, border_ = false, typing_ = false;
};

}  // namespace

std::unique_ptr<Binding> MakeRichEditBinding(FrontEnd& fe, ui::Control& c, QWidget* parent) {
  return std::make_unique<RichEditBinding>(fe, c, parent);
}

}  // namespace qt
