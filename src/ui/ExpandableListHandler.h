// A list over a column of records that makes row objects only for the rows in the scroll
// view's window, and as the list scrolls gives the rows that leave it to the records that come
// in. One row may be expanded by some extra height (the rows below it move down), and
// expanding a row scrolls it into view.
//
// Rows come from a template (a builder that makes a fresh row under the container); all rows
// have the height of the first one made. The records are read where they are, so the list must
// outlive the handler and keep its length.
#pragma once

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "ui/IListItem.h"
#include "ui/ScrollView.h"

namespace quadrille::ui {

template <class Record>
class ExpandableListHandler {
 public:
  struct Row {
    RectTransform* rect = nullptr;
    IListItem<Record>* item = nullptr;
  };
  using RowTemplate = std::function<Row(Transform& container)>;

  ExpandableListHandler(std::vector<Record>& records, RowTemplate rowTemplate,
                        RectTransform& container, ScrollView& scrollView, float expandAnimDuration)
      : records_(records),
        rowTemplate_(std::move(rowTemplate)),
        container_(container),
        scrollView_(scrollView),
        expandAnimDuration_(expandAnimDuration) {}
  ExpandableListHandler(const ExpandableListHandler&) = delete;
  ExpandableListHandler& operator=(const ExpandableListHandler&) = delete;

  // Measures a row, sizes the column and shows the rows at the top of the window.
  void Setup() {
    if (!subscribed_) {
      subscribed_ = true;
      scrollView_.OnScrolled.AddListener([this] { Layout(); });
    }
    if (rowHeight_ <= 0) {
      const Row row = MakeRow();
      rowHeight_ = row.rect != nullptr ? row.rect->rect().height : 0.0f;
      if (row.rect != nullptr) Release(row);
    }
    SizeColumn();
    Layout();
  }

  // Expands the row at index by extraHeight (0: it is only marked as the expanded one) and
  // scrolls so it is in the middle of the window, or as near as the ends allow; at once with
  // skipAnimation, else eased over the expand duration. An index outside the list expands none.
  void ExpandListItem(int index, float extraHeight, bool skipAnimation) {
    const int count = Count();
    const int next = index >= 0 && index < count ? index : -1;
    if (expanded_ != next) {
      const int previous = expanded_;
      expanded_ = next;
      if (Shown* old = Find(previous)) {
        old->row.item->Collapsed();
        old->row.item->Setup(records_[static_cast<size_t>(previous)], false);
      }
      if (Shown* now = Find(next)) now->row.item->Setup(records_[static_cast<size_t>(next)], true);
    }
    extraHeight_ = next >= 0 ? std::max(0.0f, extraHeight) : 0.0f;
    SizeColumn();
    for (Shown& shown : shown_)
      Place(shown);
    if (next >= 0) {
      const float middle = RowTop(next) + RowHeight(next) * 0.5f;
      scrollView_.ScrollTo(middle - scrollView_.ViewportHeight() * 0.5f,
                           skipAnimation ? 0.0f : expandAnimDuration_);
    }
    Layout();
  }

  // Sets every shown row up again from its record.
  void Refresh() {
    for (Shown& shown : shown_)
      shown.row.item->Setup(records_[static_cast<size_t>(shown.index)], shown.index == expanded_);
  }

  int ExpandedIndex() const { return expanded_; }
  float RowHeightOfTemplate() const { return rowHeight_; }
  // Row objects made so far (shown and pooled).
  int CreatedRowCount() const { return created_; }
  // The records shown now, in order of their index.
  std::vector<int> ShownIndices() const {
    std::vector<int> out;
    for (const Shown& shown : shown_)
      out.push_back(shown.index);
    std::sort(out.begin(), out.end());
    return out;
  }
  // The row showing the record, or nullptr when it is out of the window.
  IListItem<Record>* ItemAt(int index) {
    Shown* shown = Find(index);
    return shown != nullptr ? shown->row.item : nullptr;
  }
  RectTransform* RowRectAt(int index) {
    Shown* shown = Find(index);
    return shown != nullptr ? shown->row.rect : nullptr;
  }

 private:
  struct Shown {
    int index = -1;
    Row row;
  };

  int Count() const { return static_cast<int>(records_.size()); }
  float RowHeight(int index) const {
    return rowHeight_ + (index == expanded_ ? extraHeight_ : 0.0f);
  }
  float RowTop(int index) const {
    return static_cast<float>(index) * rowHeight_ +
           (expanded_ >= 0 && index > expanded_ ? extraHeight_ : 0.0f);
  }
  void SizeColumn() {
    scrollView_.SetContentHeight(static_cast<float>(Count()) * rowHeight_ +
                                 (expanded_ >= 0 ? extraHeight_ : 0.0f));
  }
  Shown* Find(int index) {
    for (Shown& shown : shown_)
      if (shown.index == index) return &shown;
    return nullptr;
  }

  Row MakeRow() {
    Row row = rowTemplate_(container_.transform());
    ++created_;
    if (row.rect != nullptr) {
      row.rect->SetAnchors({0, 1}, {1, 1});
      row.rect->SetPivot({0.5f, 1});
    }
    return row;
  }
  void Release(const Row& row) {
    row.rect->gameObject().SetActive(false);
    pool_.push_back(row);
  }

  void Place(const Shown& shown) {
    shown.row.rect->SetSizeDelta({0, RowHeight(shown.index)});
    shown.row.rect->SetAnchoredPosition({0, -RowTop(shown.index)});
  }

  // The rows that the window shows get a row object; those that left it give theirs back.
  void Layout() {
    if (rowHeight_ <= 0) return;
    const int count = Count();
    const float top = scrollView_.ScrollOffset();
    const float bottom = top + scrollView_.ViewportHeight();
    int first = count;
    int last = -1;
    for (int i = FirstFrom(top); i < count; ++i) {
      if (RowTop(i) >= bottom) break;
      if (RowTop(i) + RowHeight(i) <= top) continue;
      first = std::min(first, i);
      last = i;
    }
    for (size_t i = 0; i < shown_.size();) {
      if (shown_[i].index < first || shown_[i].index > last) {
        shown_[i].row.item->Removed();
        Release(shown_[i].row);
        shown_[i] = shown_.back();
        shown_.pop_back();
      } else {
        ++i;
      }
    }
    for (int i = first; i <= last; ++i) {
      if (Find(i) != nullptr) continue;
      Shown shown{i, {}};
      if (!pool_.empty()) {
        shown.row = pool_.back();
        pool_.pop_back();
      } else {
        shown.row = MakeRow();
      }
      if (shown.row.rect == nullptr || shown.row.item == nullptr) continue;
      shown.row.rect->gameObject().SetActive(true);
      Place(shown);
      Record& record = records_[static_cast<size_t>(i)];
      shown.row.item->Initialize(record);
      shown.row.item->Setup(record, i == expanded_);
      shown_.push_back(shown);
    }
  }
  // A row at or before the first one that reaches below the offset. Rows are of one height but
  // for the expanded one, which pushes those after it down: the search starts no later than it.
  int FirstFrom(float top) const {
    int start = static_cast<int>(std::floor(top / rowHeight_)) - 1;
    if (expanded_ >= 0) start = std::min(start, expanded_);
    return std::clamp(start, 0, std::max(0, Count() - 1));
  }

  std::vector<Record>& records_;
  RowTemplate rowTemplate_;
  RectTransform& container_;
  ScrollView& scrollView_;
  float expandAnimDuration_ = 0;
  float rowHeight_ = 0;
  float extraHeight_ = 0;
  int expanded_ = -1;
  int created_ = 0;
  bool subscribed_ = false;
  std::vector<Shown> shown_;
  std::vector<Row> pool_;
};

}  // namespace quadrille::ui
