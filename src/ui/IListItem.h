// What a row of a recycling list (ExpandableListHandler) is told as it is tied to a record and
// let go again. One row object shows many records over its life as the list scrolls.
#pragma once

namespace quadrille::ui {

template <class Record>
class IListItem {
 public:
  virtual ~IListItem() = default;
  // The row now shows this record; isExpanded: it is the list's expanded row.
  virtual void Setup(Record& record, bool isExpanded) = 0;
  // Right before the first Setup for a record that the row takes on.
  virtual void Initialize(Record&) {}
  // The row was the expanded one and no longer is.
  virtual void Collapsed() {}
  // The row left the window and goes back to the pool: it shows no record any more.
  virtual void Removed() {}
};

}  // namespace quadrille::ui
