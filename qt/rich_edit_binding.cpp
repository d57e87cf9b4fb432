// The rich edit: a text edit that shows the control's text and its coloured runs, follows its
// selection and reports what the user types or selects.
#include <QFontMetricsF>
#include <QScrollBar>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QPointer>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <limits>
#include <string_view>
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
// spare. The text always wraps: a text shown without wrapping is laid out whole before it is
// first painted, which for a large notebook takes many seconds.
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

// A text as the document holds it, in units: a code unit of a block's text (0 and up), or a
// break between two blocks, by what it stands for in the ui text (below 0). A break of the
// document whose meaning is not known yet is kNew.
enum Break : int { kCrLf = -1, kCr = -2, kLf = -3, kPara = -4, kFdd0 = -5, kFdd1 = -6, kCut = -7, kNew = -8 };
using Units = std::vector<int>;

std::u16string_view BreakText(int kind) {
  switch (kind) {
    case kCr: return u"\r";
    case kLf: return u"\n";
    case kPara: return u"\u2029";
    case kFdd0: return u"\uFDD0";
    case kFdd1: return u"\uFDD1";
    case kCut: return u"";
    default: return u"\r\n";
  }
}
int BreakLength(int kind) { return static_cast<int>(BreakText(kind).size()); }

// The break that the ui text's character at i begins (and how many code units it takes).
int BreakAt(const std::u16string& text, size_t i, int* length) {
  const char16_t ch = text[i];
  *length = 1;
  switch (ch) {
    case u'\r':
      if (i + 1 < text.size() && text[i + 1] == u'\n') {
        *length = 2;
        return kCrLf;
      }
      return kCr;
    case u'\n': return kLf;
    case u'\u2029': return kPara;
    case u'\uFDD0': return kFdd0;
    default: return kFdd1;
  }
}

// What the user brings in (types, pastes, drops, composes) as the notes take it: a line break,
// CR LF, CR or LF, is CR LF; the document's own markers stay what they are.
Units InsertedUnits(const QString& text) {
  Units out;
  out.reserve(static_cast<size_t>(text.size()));
  for (qsizetype i = 0; i < text.size(); ++i) {
    const char16_t ch = text[i].unicode();
    if (!BreaksBlock(ch)) {
      out.push_back(ch);
      continue;
    }
    if (ch == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
    out.push_back(ch == u'\u2029' ? kPara : ch == u'\uFDD0' ? kFdd0 : ch == u'\uFDD1' ? kFdd1 : kCrLf);
  }
  return out;
}

// What the widget knows of the user's change while it makes it: the selection before it, what
// goes in and where. The document's change notices tell only a range, often wider than the
// change (an input method reports the caret's whole line, a drop the stretch from where the
// text was taken to where it went).
struct EditHint {
  int selStart = -1, selEnd = -1;  // the selection before the change, in the old document
  bool backspace = false;          // what goes is before the caret
  bool move = false;               // the selection moves to insertAt (a drag within the text)
  bool inserts = false;            // `text` goes in at insertAt
  Units text;
  int insertAt = -1;  // in the new document
};

// A text edit that tells when it has been resized, the toolkit then setting the page size
// anew, and that keeps what it knows of the user's change while the document takes it. It
// makes the changes whose toolkit defaults would not suit the notes itself: a line break is a
// new block in the line's own direction and alignment (the toolkit's first Enter on an empty
// line only resets its format, and Shift+Enter makes a line separator inside the line), and a
// pasted or dropped text takes the format of the line it goes into.
class PagedTextEdit : public QTextEdit {
 public:
  using QTextEdit::QTextEdit;
  std::function<void()> afterResize;
  // The notes' own text of the selection, for a drag or the toolkit's copy.
  std::function<QString()> selectedNotes;
  const EditHint* Hint() const { return depth_ > 0 ? &hint_ : nullptr; }

 protected:
  void resizeEvent(QResizeEvent* e) override {
    QTextEdit::resizeEvent(e);
    if (afterResize) afterResize();
  }
  void keyPressEvent(QKeyEvent* e) override {
    Scope scope(*this);
    hint_.backspace = e->key() == Qt::Key_Backspace;
    const QString t = e->text();
    const bool enter = (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) &&
                       !(e->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier));
    if (!isReadOnly() && enter) {
      insert(Units{kCrLf}, [](QTextCursor& c) { c.insertBlock(c.blockFormat(), c.charFormat()); });
      e->accept();
      return;
    }
    // Backspace and Delete at a cut of a long line take the character beyond the cut, which
    // the user sees beside the caret; the cut itself is no character.
    const bool plainKey = !(e->modifiers() & ~Qt::KeypadModifier);
    if (!isReadOnly() && plainKey && (e->key() == Qt::Key_Backspace || e->key() == Qt::Key_Delete)) {
      QTextCursor c = textCursor();
      const bool back = e->key() == Qt::Key_Backspace;
      if (!c.hasSelection() && (back ? c.atBlockStart() && c.block().previous().userState() == kSoftEnd
                                     : c.atBlockEnd() && c.block().userState() == kSoftEnd && c.block().next().length() > 1)) {
        c.setPosition(c.position() + (back ? -1 : 1));
        if (back) c.deletePreviousChar();
        else c.deleteChar();
        setTextCursor(c);
        ensureCursorVisible();
        e->accept();
        return;
      }
    }
    const bool control = e->modifiers() & (Qt::ControlModifier | Qt::MetaModifier);
    // The frame markers are no characters to the toolkit, which would drop them as typed.
    if (!isReadOnly() && !t.isEmpty() && !control &&
        std::any_of(t.begin(), t.end(), [](QChar c) { return c == QChar(0xFDD0) || c == QChar(0xFDD1); })) {
      insert(InsertedUnits(t), [&t](QTextCursor& c) { c.insertText(t); });
      e->accept();
      return;
    }
    if (!t.isEmpty() && !control && (t[0].isPrint() || t[0] == QChar('\t'))) {
      hint_.inserts = true;
      hint_.text = InsertedUnits(t);
      hint_.insertAt = hint_.selStart;
    }
    QTextEdit::keyPressEvent(e);
  }
  void inputMethodEvent(QInputMethodEvent* e) override {
    Scope scope(*this);
    if (!e->commitString().isEmpty()) {
      hint_.inserts = true;
      hint_.text = InsertedUnits(e->commitString());
      hint_.insertAt = e->replacementLength() == 0 ? hint_.selStart : -1;
    }
    QTextEdit::inputMethodEvent(e);
  }
  void dropEvent(QDropEvent* e) override {
    Scope scope(*this);
    hint_.move = (e->source() == this || e->source() == viewport()) && e->dropAction() == Qt::MoveAction;
    QTextEdit::dropEvent(e);
  }
  // A paste, or the text of a drop: plain, its lines in the format of the line it goes into.
  void insertFromMimeData(const QMimeData* source) override {
    if (isReadOnly() || !source || !source->hasText()) return;
    Scope scope(*this);
    const QString t = source->text();
    insert(InsertedUnits(t), [&t](QTextCursor& c) { c.insertText(t); });
  }
  QMimeData* createMimeDataFromSelection() const override {
    if (!selectedNotes) return QTextEdit::createMimeDataFromSelection();
    auto* data = new QMimeData;
    data->setText(selectedNotes());
    return data;
  }

 private:
  // Makes a change at the caret, the selection first taken away (but for a drop, whose caret
  // is where the text goes), the hint telling what it is.
  template <class Change>
  void insert(Units units, Change change) {
    QTextCursor c = textCursor();
    if (!hint_.move) {
      hint_.selStart = c.selectionStart();
      hint_.selEnd = c.selectionEnd();
    }
    hint_.inserts = true;
    hint_.text = std::move(units);
    hint_.insertAt = c.selectionStart();
    change(c);
    setTextCursor(c);
    ensureCursorVisible();
  }
  // The hint lives while the outermost event that makes the change is handled: a drop's change
  // is told when the drop ends, after the text was put in.
  struct Scope {
    PagedTextEdit& edit;
    explicit Scope(PagedTextEdit& e) : edit(e) {
      if (edit.depth_++ > 0) return;
      edit.hint_ = EditHint{};
      const QTextCursor c = edit.textCursor();
      edit.hint_.selStart = c.selectionStart();
      edit.hint_.selEnd = c.selectionEnd();
    }
    ~Scope() {
      if (--edit.depth_ == 0) edit.hint_ = EditHint{};
    }
  };
  EditHint hint_;
  int depth_ = 0;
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
  // From the document, whose breaks stand for CR LF but at a block marked as ending in a cut.
  void Build(const QTextDocument& doc) {
    blocks_.clear();
    int ui = 0, qt = 0;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
      Block k{ui, qt, b.length() - 1, 0};
      if (b.next().isValid()) k.brk = b.userState() == kSoftEnd ? kCut : kCrLf;
      blocks_.push_back(k);
      ui += k.len + BreakLength(k.brk);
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
  int ToUi(int pos) const {
    const Block* b = find(pos, &Block::qt);
    if (!b) return pos;
    return b->ui + std::min(pos - b->qt, b->len);
  }
  // One empty block, for Replace to fill.
  void Clear() { blocks_.assign(1, Block{0, 0, 0, 0}); }
  // Adds a slice at the end: the last block goes on with the slice's first line. The map's ui
  // positions count from `offset` in `text`.
  void AppendSlice(const std::u16string& text, int offset, const Units& slice) {
    const Block last = blocks_.back();
    Units units(text.begin() + offset + last.ui, text.begin() + offset + last.ui + last.len);
    units.insert(units.end(), slice.begin(), slice.end());
    Replace(blocks_.size() - 1, blocks_.size() - 1, units);
  }
  // The text of `tail` follows: its first block goes on with the last block here.
  void Join(const PositionMap& tail) {
    Block& last = blocks_.back();
    const int ui = last.ui + last.len, qt = last.qt + last.len;
    last.len += tail.blocks_[0].len;
    last.brk = tail.blocks_[0].brk;
    blocks_.reserve(blocks_.size() + tail.blocks_.size());
    for (size_t k = 1; k < tail.blocks_.size(); ++k) {
      Block b = tail.blocks_[k];
      b.ui += ui;
      b.qt += qt;
      blocks_.push_back(b);
    }
  }
  // Block k of the document ends in a cut, not in a line break.
  bool CutAfter(size_t k) const { return k + 1 < blocks_.size() && blocks_[k].brk == kCut; }
  size_t Count() const { return blocks_.size(); }
  // The document's length, its last paragraph end left out, and the ui text's.
  int QtLength() const { return blocks_.empty() ? 0 : blocks_.back().qt + blocks_.back().len; }
  int UiLength() const { return blocks_.empty() ? 0 : blocks_.back().ui + blocks_.back().len; }
  size_t BlockAtQt(int pos) const { return index(pos, &Block::qt); }
  size_t BlockAtUi(int pos) const { return index(pos, &Block::ui); }
  int QtStart(size_t k) const { return blocks_[k].qt; }
  int QtEnd(size_t k) const { return blocks_[k].qt + blocks_[k].len; }
  int UiStart(size_t k) const { return blocks_[k].ui; }
  int UiEnd(size_t k) const { return blocks_[k].ui + blocks_[k].len; }
  int BreakAfter(size_t k) const { return blocks_[k].brk; }

  // The old document's positions [a, b) as units, from the ui text.
  Units UnitsOf(const std::u16string& text, int a, int b) const {
    Units out;
    if (b <= a) return out;
    out.reserve(static_cast<size_t>(b - a));
    for (size_t k = index(a, &Block::qt); k < blocks_.size() && a < b; ++k) {
      const Block& blk = blocks_[k];
      const int end = std::min(b, blk.qt + blk.len);
      for (; a < end; ++a) out.push_back(text[static_cast<size_t>(blk.ui + a - blk.qt)]);
      if (a < b && a == blk.qt + blk.len) {
        out.push_back(blk.brk);
        ++a;
      }
    }
    return out;
  }

  // Blocks i0 to i1 (their texts, not the break after i1) become `units`; the last of the
  // new blocks keeps block i1's break. Returns the ui text that the old blocks' texts and
  // breaks from the start of i0 to the end of i1's text become. A lone CR that would come to
  // stand before a lone LF, making one line break of two, becomes CR LF (the caller takes a
  // block that ends in a lone CR into the blocks it replaces).
  std::u16string Replace(size_t i0, size_t i1, Units& units) {
    const Block first = blocks_[i0], last = blocks_[i1];
    for (size_t i = 0; i < units.size(); ++i) {
      if (units[i] == kNew) units[i] = kCrLf;
      const int next = i + 1 < units.size() ? units[i + 1] : last.brk;
      if (units[i] == kCr && next == kLf) units[i] = kCrLf;
    }
    std::vector<Block> made;
    std::u16string out;
    out.reserve(units.size() + 16);
    Block cur{first.ui, first.qt, 0, 0};
    for (int u : units) {
      if (u >= 0) {
        out += static_cast<char16_t>(u);
        ++cur.len;
        continue;
      }
      cur.brk = u;
      made.push_back(cur);
      out += BreakText(u);
      cur = Block{cur.ui + cur.len + BreakLength(u), cur.qt + cur.len + 1, 0, 0};
    }
    cur.brk = last.brk;
    made.push_back(cur);
    const int dUi = (cur.ui + cur.len) - (last.ui + last.len), dQt = (cur.qt + cur.len) - (last.qt + last.len);
    for (size_t k = i1 + 1; k < blocks_.size(); ++k) blocks_[k].qt += dQt, blocks_[k].ui += dUi;
    blocks_.erase(blocks_.begin() + static_cast<std::ptrdiff_t>(i0), blocks_.begin() + static_cast<std::ptrdiff_t>(i1) + 1);
    blocks_.insert(blocks_.begin() + static_cast<std::ptrdiff_t>(i0), made.begin(), made.end());
    return out;
  }

 private:
  struct Block {
    int ui, qt, len;  // starts, length of the text
    int brk;          // what the break after it stands for in the ui text (0 after the last)
  };
  size_t index(int pos, int Block::*key) const {
    auto it = std::upper_bound(blocks_.begin(), blocks_.end(), pos, [key](int p, const Block& b) { return p < b.*key; });
    return it == blocks_.begin() ? 0 : static_cast<size_t>(it - blocks_.begin()) - 1;
  }
  const Block* find(int pos, int Block::*key) const { return blocks_.empty() ? nullptr : &blocks_[index(pos, key)]; }
  std::vector<Block> blocks_;
};

// The document's positions [a, b) as units, its breaks kNew.
Units DocumentUnits(const QTextDocument& doc, int a, int b) {
  Units out;
  if (b <= a) return out;
  out.reserve(static_cast<size_t>(b - a));
  for (QTextBlock blk = doc.findBlock(a); blk.isValid() && a < b; blk = blk.next()) {
    const QString t = blk.text();
    const int start = blk.position(), end = std::min(b, start + static_cast<int>(t.size()));
    for (; a < end; ++a) out.push_back(t[a - start].unicode());
    if (a < b && a == start + t.size()) {
      out.push_back(kNew);
      ++a;
    }
  }
  return out;
}

// The same text: a character, or a break of the old text against one of the new.
bool Same(int old, int now) { return old >= 0 ? old == now : now < 0; }

// What the document's range, whose old content is `old` and new content `now`, stands for in
// the ui text: `now` with the meaning of each of its breaks. The change is told by the text
// itself: what the user put in, where the hint knows it, else what really differs between the
// two; the breaks that stay keep their meaning, the new ones take that of what was put in.
Units Resolve(const Units& old, const Units& now, int from, const EditHint* hint) {
  if (hint && hint->inserts && hint->insertAt >= 0 && hint->selStart >= from &&
      hint->selEnd <= from + static_cast<int>(old.size()) && hint->selStart <= hint->selEnd) {
    // The old text, the selection taken out and what went in put in where it went.
    Units guess(old.begin(), old.begin() + (hint->selStart - from));
    guess.insert(guess.end(), old.begin() + (hint->selEnd - from), old.end());
    const int at = hint->insertAt - from;
    if (at >= 0 && at <= static_cast<int>(guess.size())) {
      guess.insert(guess.begin() + at, hint->text.begin(), hint->text.end());
      if (guess.size() == now.size() && std::equal(guess.begin(), guess.end(), now.begin(), [](int g, int n) { return Same(g, n); }))
        return guess;
    }
  }
  // Otherwise what the two have in common at their ends stays. The hint bounds it: what was
  // selected, and what was put in, is the change.
  const int nOld = static_cast<int>(old.size()), nNew = static_cast<int>(now.size());
  int maxPrefix = std::min(nOld, nNew), maxSuffixOld = nOld, maxSuffixNew = nNew;
  if (hint && hint->selStart >= from && !hint->move) {
    maxPrefix = std::min(maxPrefix, hint->selStart - from);
    if (hint->selEnd >= hint->selStart) maxSuffixOld = std::max(0, from + nOld - hint->selEnd);
  }
  if (hint && hint->inserts && hint->insertAt >= from) {
    maxPrefix = std::min(maxPrefix, hint->insertAt - from);
    maxSuffixNew = std::max(0, from + nNew - hint->insertAt - static_cast<int>(hint->text.size()));
  }
  int prefix = 0, suffix = 0;
  auto trimFront = [&] {
    while (prefix < maxPrefix && prefix < nOld - suffix && prefix < nNew - suffix && Same(old[prefix], now[prefix])) ++prefix;
  };
  auto trimBack = [&] {
    while (suffix < maxSuffixOld && suffix < maxSuffixNew && suffix < nOld - prefix && suffix < nNew - prefix &&
           Same(old[nOld - 1 - suffix], now[nNew - 1 - suffix]))
      ++suffix;
  };
  // Backspace takes away what is before the caret: the text after it stays first.
  if (hint && hint->backspace) trimBack(), trimFront();
  else trimFront(), trimBack();
  Units out(now);
  for (int i = 0; i < prefix; ++i) out[i] = old[i];
  for (int i = 0; i < suffix; ++i) out[nNew - 1 - i] = old[nOld - 1 - i];
  // The new breaks in between are those of what was put in, when they are as many.
  std::vector<int> kinds;
  if (hint && hint->inserts)
    for (int u : hint->text)
      if (u < 0) kinds.push_back(u);
  const int made = static_cast<int>(std::count_if(out.begin() + prefix, out.end() - suffix, [](int u) { return u < 0; }));
  size_t k = 0;
  for (int i = prefix; i < nNew - suffix; ++i)
    if (out[i] < 0) out[i] = static_cast<int>(kinds.size()) == made ? kinds[k++] : kCrLf;
  return out;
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
    QObject::connect(fit_, &QTimer::timeout, receiver(), [this] { fitPages(); });
    fill_ = new QTimer(edit);
    fill_->setSingleShot(true);
    fill_->setInterval(0);
    QObject::connect(fill_, &QTimer::timeout, receiver(), [this] { fillStep(); });
    edit->afterResize = [this] {
      fit_->start();
      overlay();
    };
    edit->selectedNotes = [this] {
      const QTextCursor cur = edit_->textCursor();
      const int a = map_.ToUi(cur.selectionStart()), b = map_.ToUi(cur.selectionEnd());
      const std::u16string& t = rich_.Text();
      if (b > static_cast<int>(t.size()) || a > b) return cur.selection().toPlainText();
      return QString::fromUtf16(t.data() + a, b - a);
    };
    QObject::connect(edit->verticalScrollBar(), &QScrollBar::valueChanged, receiver(), [this] { overlay(); });
    QObject::connect(edit->horizontalScrollBar(), &QScrollBar::valueChanged, receiver(), [this] { overlay(); });
    edit_ = edit;
    edit_->setAcceptRichText(false);
    edit_->setUndoRedoEnabled(false);
    widget_ = edit_;
    QObject::connect(edit_, &QTextEdit::selectionChanged, receiver(), [this] { userSelected(); });
    QObject::connect(edit_, &QTextEdit::cursorPositionChanged, receiver(), [this] { userSelected(); });
    followChanges(edit_->document());
  }

  void Unbind() override {
    edit_->afterResize = nullptr;
    edit_->selectedNotes = nullptr;
    Binding::Unbind();
  }

 protected:
  // The shown document's changes reach userChanged.
  void followChanges(QTextDocument* doc) {
    QObject::connect(doc, &QTextDocument::contentsChange, receiver(),
                     [this](int from, int removed, int added) { userChanged(from, removed, added); });
  }

  void userSelected() {
    if (fe_.Syncing() || typing_ || swapping_) return;
    QTextCursor cur = edit_->textCursor();
    int a = map_.ToUi(cur.selectionStart()), b = map_.ToUi(cur.selectionEnd());
    if (a == rich_.SelStart() && b - a == rich_.SelLength()) return;
    selStart_ = a;
    selLength_ = b - a;
    fe_.Deliver([&] { rich_.UserSelect(a, b - a); });
  }

  // The user typed, deleted, pasted, dropped or composed: the document's change is read as a
  // change of the ui text from the text itself. The lines it touches are compared, as the ui
  // text held them and as the document holds them now; what differs is made in the ui text,
  // and a line break the user did not touch keeps its own character.
  void userChanged(int from, int removed, int added) {
    // The binding's own filling of the document, from the notes, is no change of the user's.
    if (fe_.Syncing() || rich_.ReadOnly || formatting_ || swapping_ || rebuilding_) return;
    QTextDocument* doc = edit_->document();
    const int oldLength = map_.QtLength(), newLength = doc->characterCount() - 1;
    // The range told may run past the end, into the document's last paragraph end.
    const int over = std::max({0, from + removed - oldLength, from + added - newLength});
    removed -= over;
    added -= over;
    if (from < 0 || removed < 0 || added < 0 || from > oldLength || map_.Count() == 0) {
      from = 0, removed = oldLength, added = newLength;  // not what the map knew: all of it
    }
    const EditHint* hint = edit_->Hint();
    if (!follow(from, removed, added, hint)) {
      // The blocks do not add up as the change says: the whole text is compared.
      if (!follow(0, oldLength, newLength, hint)) {
        const int shown = map_.UiLength();
        map_.Build(*doc);
        replay(0, oldLength, newLength);
        deliver(0, shown, WidgetText(*doc));
        return;
      }
    }
    keepFormat(from, added);
  }

  // The document's change at `from` (`removed` positions replaced by `added`) made in the ui
  // text and the map; false when the document does not hold what the map and the change say.
  bool follow(int from, int removed, int added, const EditHint* hint) {
    QTextDocument* doc = edit_->document();
    const std::u16string& text = rich_.Text();
    size_t i0 = map_.BlockAtQt(from);
    const size_t i1 = map_.BlockAtQt(from + removed);
    // A lone CR before the lines is taken in: a lone LF may come to follow it.
    if (i0 > 0 && map_.BreakAfter(i0 - 1) == kCr) --i0;
    const int q0 = map_.QtStart(i0), q1 = map_.QtEnd(i1);
    Units now = map_.UnitsOf(text, q0, from);
    const Units old = map_.UnitsOf(text, from, from + removed);
    const Units made = Resolve(old, DocumentUnits(*doc, from, from + added), from, hint);
    if (static_cast<int>(made.size()) != added) return false;
    now.insert(now.end(), made.begin(), made.end());
    const Units after = map_.UnitsOf(text, from + removed, q1);
    now.insert(now.end(), after.begin(), after.end());
    // The document must hold the new blocks where the map puts them.
    const int breaks = static_cast<int>(std::count_if(now.begin(), now.end(), [](int u) { return u < 0; }));
    const QTextBlock first = doc->findBlock(q0);
    if (!first.isValid() || first.position() != q0 ||
        doc->blockCount() != static_cast<int>(map_.Count()) - static_cast<int>(i1 - i0) + breaks)
      return false;
    const int ui0 = map_.UiStart(i0), ui1 = map_.UiEnd(i1);
    const std::u16string put = map_.Replace(i0, i1, now);
    // The document marks the blocks that end in a cut, for reading it whole.
    markCuts(*doc, q0, i0, static_cast<size_t>(breaks) + 1);
    // Only what really differs is changed: the rest of the lines is the same text.
    size_t head = 0, tail = 0;
    const size_t was = static_cast<size_t>(ui1 - ui0);
    while (head < was && head < put.size() && text[static_cast<size_t>(ui0) + head] == put[head]) ++head;
    while (tail < was - head && tail < put.size() - head && text[static_cast<size_t>(ui1) - 1 - tail] == put[put.size() - 1 - tail]) ++tail;
    replay(from, removed, added);
    deliver(ui0 + static_cast<int>(head), static_cast<int>(was - head - tail), put.substr(head, put.size() - head - tail));
    return true;
  }

  // The change, with the caret where the widget has it, to the ui text. A change that alters
  // nothing leaves the text's version as it was.
  void deliver(int at, int length, const std::u16string& inserted) {
    QTextCursor cur = edit_->textCursor();
    const int a = map_.ToUi(cur.selectionStart()), b = map_.ToUi(cur.selectionEnd());
    selStart_ = a;
    selLength_ = b - a;
    typing_ = true;
    const std::uint64_t before = rich_.TextVersion();
    // Only a change makes a new version: the program's next change is then one of its own.
    if (length > 0 || !inserted.empty()) typedVersion_ = before + 1;
    fe_.Deliver([&] { rich_.UserReplace(at, length, inserted, a, b - a); });
    typing_ = false;
  }

  // Every line keeps the text's direction and alignment, whatever way it was made.
  QTextBlockFormat lineFormat() const {
    QTextBlockFormat block;
    block.setLayoutDirection(rich_.RightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    block.setAlignment(ToQAlign(rich_.Alignment));
    return block;
  }
  void keepFormat(int from, int added) {
    QTextDocument* doc = edit_->document();
    const QTextBlockFormat want = lineFormat();
    const QTextBlock end = doc->findBlock(from + added);
    formatting_ = true;
    for (QTextBlock b = doc->findBlock(from); b.isValid(); b = b.next()) {
      const QTextBlockFormat f = b.blockFormat();
      if (f.layoutDirection() != want.layoutDirection() || f.alignment() != want.alignment()) {
        QTextCursor c(b);
        c.mergeBlockFormat(want);
      }
      if (b == end) break;
    }
    formatting_ = false;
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

  // The program's last change of the text, made in the document where it falls: the lines it
  // touches are written anew. False when it cannot be (the document is then built anew).
  bool followProgram() {
    const ui::RichEdit::Splice& sp = rich_.LastSplice();
    const std::u16string& text = rich_.Text();
    const int at = static_cast<int>(sp.at), removed = static_cast<int>(sp.removed), added = static_cast<int>(sp.added);
    if (map_.Count() == 0 || at + removed > map_.UiLength() ||
        static_cast<int>(text.size()) != map_.UiLength() + filled_ + pending_ - removed + added)
      return false;
    // A long new text is built anew: its long lines are cut.
    if (added > kLongLine) return false;
    const size_t i0 = map_.BlockAtUi(at);
    size_t i1 = map_.BlockAtUi(at + removed);
    if (at + removed > map_.UiEnd(i1)) {  // inside a line break: the line after it is touched too
      if (++i1 >= map_.Count()) return false;
    }
    const int ui0 = map_.UiStart(i0), ui1 = map_.UiEnd(i1) + added - removed;
    // A lone LF that would come to stand after a lone CR: the text reads otherwise now.
    if (ui0 > 0 && text[static_cast<size_t>(ui0) - 1] == u'\r' && ui0 < static_cast<int>(text.size()) &&
        text[static_cast<size_t>(ui0)] == u'\n')
      return false;
    Units units = TextUnits(text, ui0, ui1);
    if (!units.empty() && units.back() == kCr && map_.BreakAfter(i1) == kLf) return false;
    QTextDocument* doc = edit_->document();
    const int q0 = map_.QtStart(i0), q1 = map_.QtEnd(i1);
    const QString put = DocumentString(units);
    const std::u16string expect = text.substr(static_cast<size_t>(ui0), static_cast<size_t>(ui1 - ui0));
    QTextCursor cur(doc);
    cur.setPosition(q0);
    cur.setPosition(q1, QTextCursor::KeepAnchor);
    cur.insertText(put, plainFormat());
    replay(q0, q1 - q0, static_cast<int>(put.size()));
    const size_t count = map_.Count();
    const std::u16string got = map_.Replace(i0, i1, units);
    const int breaks = static_cast<int>(std::count_if(units.begin(), units.end(), [](int u) { return u < 0; }));
    if (got != expect || doc->blockCount() != static_cast<int>(count - (i1 - i0)) + breaks ||
        map_.QtLength() != doc->characterCount() - 1)
      return false;
    QTextBlock b = doc->findBlock(q0);
    for (size_t k = i0; k <= i0 + static_cast<size_t>(breaks) && b.isValid(); ++k, b = b.next()) {
      b.setUserState(map_.CutAfter(k) ? kSoftEnd : -1);
      if (b.blockFormat().layoutDirection() != lineFormat().layoutDirection()) QTextCursor(b).mergeBlockFormat(lineFormat());
    }
    return true;
  }

  // A large text goes into a document of its own in slices, between events, while the window
  // shows its first slice: the toolkit lays a document out as it grows, and a growing shown
  // document would be laid out whole again and again. Once the whole text is in it, that
  // document takes the place of the shown one and is laid out as it is shown. Meanwhile the
  // user edits what is shown, and each change is made in the document being filled as well.
  // The notes not yet in it are the last `pending_` code units of the text.
  static constexpr int kFirstSlice = 1 << 18;
  static constexpr int kSlice = 1 << 20;
  // Where a slice from `from` of about `want` code units ends: after a line break, or, in a
  // line longer than that, anywhere but inside a surrogate pair.
  static int SliceEnd(const std::u16string& text, int from, int want) {
    const int n = static_cast<int>(text.size());
    if (n - from <= want) return n;
    const int start = from + want, limit = std::min(n, start + kLongLine);
    for (int j = start; j < limit; ++j)
      if (BreaksBlock(text[static_cast<size_t>(j)])) {
        int length = 1;
        BreakAt(text, static_cast<size_t>(j), &length);
        return j + length;
      }
    if (limit == n) return n;
    return QChar::isHighSurrogate(text[static_cast<size_t>(start) - 1]) ? start - 1 : start;
  }
  // The slice [from, to) in units, its long lines cut.
  static Units SliceUnits(const std::u16string& text, int from, int to) {
    return TextUnits(text, from, to, SoftCuts(text.substr(static_cast<size_t>(from), static_cast<size_t>(to - from))));
  }
  // The text [from, to) in units, a cut before each of `cuts` (counted from `from`).
  static Units TextUnits(const std::u16string& text, int from, int to, const std::vector<int>& cuts = {}) {
    Units units;
    units.reserve(static_cast<size_t>(to - from) + cuts.size());
    auto cut = cuts.begin();
    for (int i = from; i < to;) {
      if (cut != cuts.end() && *cut + from == i) {
        units.push_back(kCut);
        ++cut;
      }
      const char16_t ch = text[static_cast<size_t>(i)];
      if (!BreaksBlock(ch)) {
        units.push_back(ch);
        ++i;
        continue;
      }
      int length = 1;
      units.push_back(BreakAt(text, static_cast<size_t>(i), &length));
      i += length;
    }
    return units;
  }
  static QString DocumentString(const Units& units) {
    QString s;
    s.reserve(static_cast<qsizetype>(units.size()));
    for (int u : units) s += u >= 0 ? QChar(static_cast<char16_t>(u)) : QChar('\n');
    return s;
  }
  // Marks the document's blocks from the one at `position`, the map's blocks from `first`,
  // `count` of them, as ending in a cut or not.
  void markCuts(QTextDocument& doc, int position, size_t first, size_t count) {
    QTextBlock b = doc.findBlock(position);
    for (size_t k = first; k < first + count && b.isValid(); ++k, b = b.next())
      if (map_.CutAfter(k) || b.userState() == kSoftEnd) b.setUserState(map_.CutAfter(k) ? kSoftEnd : -1);
  }

  void rebuild() {
    QTextDocument* doc = edit_->document();
    const std::u16string& text = rich_.Text();
    const int end = SliceEnd(text, 0, kFirstSlice);
    Units units = SliceUnits(text, 0, end);
    map_.Clear();
    map_.Replace(0, 0, units);
    pending_ = static_cast<int>(text.size()) - end;
    const QTextCharFormat plain = plainFormat();
    const QString first = DocumentString(units);
    // The old text's runs go first: drawn on the new text they would fall on other letters, or
    // past its end.
    rebuilding_ = true;
    shownRuns_.clear();
    edit_->setExtraSelections({});
    doc->clear();
    QTextCursor cur(doc);
    cur.beginEditBlock();
    cur.setBlockFormat(lineFormat());
    if (!units.empty()) cur.insertText(first, plain);
    cur.endEditBlock();
    markCuts(*doc, 0, 0, map_.Count());
    rebuilding_ = false;
    recolour();
    delete next_;
    next_ = nullptr;
    if (pending_ > 0) {
      next_ = new QTextDocument(edit_);
      next_->setUndoRedoEnabled(false);
      next_->setDefaultFont(doc->defaultFont());
      next_->setDocumentMargin(doc->documentMargin());
      QTextCursor c(next_);
      c.setBlockFormat(lineFormat());
      c.insertText(first, plain);
      tail_.Clear();
      filled_ = 0;
      fill_->start();
    }
  }

  // The next slice of the notes, at the end of the document being filled; the last one puts
  // that document in the window.
  void fillStep() {
    if (!next_) return;
    const std::u16string& text = rich_.Text();
    const int tail = map_.UiLength();  // where the part not shown starts in the notes
    if (tail + filled_ + pending_ != static_cast<int>(text.size())) {
      rebuild();
      return;
    }
    const int from = tail + filled_, to = SliceEnd(text, from, kSlice);
    const Units slice = SliceUnits(text, from, to);
    QTextCursor cur(next_);
    cur.movePosition(QTextCursor::End);
    cur.insertText(DocumentString(slice), plainFormat());
    tail_.AppendSlice(text, tail, slice);
    filled_ += to - from;
    pending_ -= to - from;
    if (pending_ > 0) fill_->start();
    else showNext();
  }

  // The change the shown document just had, from `from` (`removed` positions replaced by the
  // shown document's `added` ones from there), made in the document being filled.
  void replay(int from, int removed, int added) {
    if (!next_) return;
    QTextCursor c(next_);
    c.setPosition(from);
    c.setPosition(from + removed, QTextCursor::KeepAnchor);
    c.insertText(DocumentString(DocumentUnits(*edit_->document(), from, from + added)), plainFormat());
  }

  void showNext() {
    QTextDocument* doc = next_;
    next_ = nullptr;
    map_.Join(tail_);
    tail_.Clear();
    filled_ = 0;
    if (doc->blockCount() != static_cast<int>(map_.Count()) || doc->characterCount() - 1 != map_.QtLength()) {
      // Not what the map says: the whole text is built in the window.
      delete doc;
      wholeText();
      return;
    }
    const QTextCursor was = edit_->textCursor();
    const int anchor = was.anchor(), position = was.position();
    const int scroll = edit_->verticalScrollBar()->value();
    QPointer<QTextDocument> shown = edit_->document();
    swapping_ = true;
    // The cut blocks are marked in the new document before it is shown.
    markCuts(*doc, 0, 0, map_.Count());
    edit_->setDocument(doc);
    followChanges(doc);
    if (shown && shown != doc) shown->deleteLater();
    QTextCursor c(doc);
    c.setPosition(anchor);
    c.setPosition(position, QTextCursor::KeepAnchor);
    edit_->setTextCursor(c);
    edit_->verticalScrollBar()->setValue(scroll);
    swapping_ = false;
    fit_->start();
    overlay();
  }

  // The whole text in the window at once (when the slices went wrong).
  void wholeText() {
    QTextDocument* doc = edit_->document();
    const std::u16string& text = rich_.Text();
    Units units = SliceUnits(text, 0, static_cast<int>(text.size()));
    map_.Clear();
    map_.Replace(0, 0, units);
    pending_ = 0;
    rebuilding_ = true;
    doc->clear();
    QTextCursor cur(doc);
    cur.setBlockFormat(lineFormat());
    if (!units.empty()) cur.insertText(DocumentString(units), plainFormat());
    markCuts(*doc, 0, 0, map_.Count());
    rebuilding_ = false;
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
      const bool plain = shownRuns_.empty() && rich_.Runs().empty();
      const bool typed = !force && rich_.TextVersion() == typedVersion_ && plain;
      // One change of the program's own (a paste, a cut, an undo) is made in place.
      const bool followed = !force && !typed && !sameText && plain && rich_.TextVersion() == textVersion_ + 1 &&
                            followProgram();
      textVersion_ = rich_.TextVersion();
      runsVersion_ = rich_.RunsVersion();
      if (sameText) recolour();
      else if (!typed && !followed) rebuild();
    }
    // Before the caret is brought into view: how it wraps depends on it.
    auto wrap = rich_.WordWrap ? QTextEdit::WidgetWidth : QTextEdit::NoWrap;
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
  bool formatting_ = false;  // the lines' format is being put back
  bool swapping_ = false;    // the filled document takes the shown one's place
  int pending_ = 0;          // code units at the end of the notes not yet in next_
  int filled_ = 0;           // code units after the shown ones already in next_
  QTextDocument* next_ = nullptr;  // the document being filled
  PositionMap tail_;         // next_'s blocks after the shown ones, from the shown text's end
  QTimer* fill_;             // adds the next slice
};

}  // namespace

std::unique_ptr<Binding> MakeRichEditBinding(FrontEnd& fe, ui::Control& c, QWidget* parent) {
  return std::make_unique<RichEditBinding>(fe, c, parent);
}

}  // namespace qt
