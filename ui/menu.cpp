#include "ui/menu.h"

namespace ui {

int MenuItem::MenuIndex() const {
  if (!parent_) return -1;
  for (int i = 0; i < parent_->Count(); ++i)
    if (&(*parent_)[i] == this) return i;
  return -1;
}

MenuItem& MenuItem::Add(std::u16string name, std::u16string caption, TShortCut shortcut) {
  items_.push_back(std::make_unique<MenuItem>(std::move(name), std::move(caption)));
  MenuItem& item = *items_.back();
  item.parent_ = this;
  item.ShortCut = shortcut;
  return item;
}

MenuItem* MenuItem::Find(const std::u16string& name) {
  if (Name == name) return this;
  for (auto& child : items_)
    if (MenuItem* hit = child->Find(name)) return hit;
  return nullptr;
}

void MenuItem::Click() {
  if (!Enabled) return;
  if (AutoCheck) Checked = !Checked;
  if (OnClick) OnClick();
}

void OpenSubmenu(MenuItem& item) {
  if (item.Count() > 0 && item.Enabled && item.OnClick) item.OnClick();
}

namespace {

// Depth first, in menu order: an item before its children, the children before the next item.
MenuItem* findShortCut(MenuItem& item, TShortCut sc) {
  for (int i = 0; i < item.Count(); ++i) {
    MenuItem& child = item[i];
    if (child.ShortCut == sc) return &child;
    if (MenuItem* hit = findShortCut(child, sc)) return hit;
  }
  return nullptr;
}

}  // namespace

MenuItem* Menu::FindShortCut(TShortCut sc) {
  if (sc == 0) return nullptr;
  return findShortCut(Items, sc);
}

bool Menu::DispatchShortCut(TShortCut sc) {
  MenuItem* target = FindShortCut(sc);
  if (!target) return false;
  // The key belongs to this menu from here on, whether or not the command runs: a shortcut
  // through a disabled menu does nothing at all (Alt+F4 never falls through to "close").
  std::vector<MenuItem*> chain;  // enclosing items, outermost first
  for (MenuItem* p = target->Parent(); p && p != &Items; p = p->Parent()) chain.insert(chain.begin(), p);
  Opening();
  for (MenuItem* p : chain) {
    // A submenu that is disabled or hidden cannot be opened: its rule does not run either.
    if (!p->Enabled || !p->Visible) return true;
    OpenSubmenu(*p);
    // The rule changes the items below it; re-read the whole chain as it now stands.
    if (!p->Enabled || !p->Visible) return true;
  }
  for (MenuItem* p : chain)
    if (!p->Enabled || !p->Visible) return true;
  if (target->Enabled && target->Visible) target->Click();
  return true;
}

std::u16string ShortCutToText(TShortCut sc) {
  if (sc == 0) return {};
  std::u16string text;
  if (sc & scCtrl) text += u"Ctrl+";
  if (sc & scAlt) text += u"Alt+";
  if (sc & scShift) text += u"Shift+";
  Word key = static_cast<Word>(sc & 0xFF);
  if (key >= VK_F1 && key <= VK_F1 + 23) {
    text += u'F';
    int n = key - VK_F1 + 1;
    if (n >= 10) text += static_cast<char16_t>(u'0' + n / 10);
    text += static_cast<char16_t>(u'0' + n % 10);
  } else if ((key >= '0' && key <= '9') || (key >= 'A' && key <= 'Z')) {
    text += static_cast<char16_t>(key);
  } else {
    switch (key) {
      case VK_RETURN: text += u"Enter"; break;
      case VK_DELETE: text += u"Del"; break;
      case VK_ESCAPE: text += u"Esc"; break;
      case VK_INSERT: text += u"Ins"; break;
      case VK_BACK: text += u"BkSp"; break;
      case VK_TAB: text += u"Tab"; break;
      case VK_SPACE: text += u"Space"; break;
      default: return {};
    }
  }
  return text;
}

}  // namespace ui
