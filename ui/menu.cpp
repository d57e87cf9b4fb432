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
  if (item.Count() > 0 && item.OnClick) item.OnClick();
}

namespace {

MenuItem* findShortCut(MenuItem& item, TShortCut sc) {
  for (int i = 0; i < item.Count(); ++i) {
    MenuItem& child = item[i];
    if (child.ShortCut == sc && child.Count() == 0) return &child;
    if (MenuItem* hit = findShortCut(child, sc)) return hit;
  }
  return nullptr;
}

}  // namespace

bool Menu::DispatchShortCut(TShortCut sc) {
  if (sc == 0) return false;
  MenuItem* target = findShortCut(Items, sc);
  if (!target) return false;
  std::vector<MenuItem*> chain;  // enclosing items, outermost first
  for (MenuItem* p = target->Parent(); p && p != &Items; p = p->Parent()) chain.insert(chain.begin(), p);
  Opening();
  for (MenuItem* p : chain) {
    if (!p->Enabled || !p->Visible) return true;
    OpenSubmenu(*p);
    if (!p->Enabled || !p->Visible) return true;
  }
  if (target->Enabled && target->Visible) target->Click();
  return true;
}

}  // namespace ui
