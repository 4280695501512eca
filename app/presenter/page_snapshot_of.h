// The descent page's snapshot of a change: the plan window's and the classic window's figures
// with their labels as those windows show them, and the picture's plan.
#pragma once

#include "app/presenter/descent_presenter.h"
#include "calc/field_texts.h"
#include "page/page_snapshot.h"

namespace tarnwick {

// The figures' part of the snapshot; following's part (the link, its words, the cue) is the
// follow controller's to fill.
page::Snapshot PageSnapshotOf(const DescentFigures& figures, const FieldTexts& classic,
                              wchar_t decimalSeparator, bool offPath);

} // namespace tarnwick
