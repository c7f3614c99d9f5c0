/*
 * Fills one list row from an item, showing either a percentage or the done mark.
 */
#include "platform/local/screens/StandInItemView.h"

#include "platform/local/IStandInScreens.h"
#include "platform/scene/Fields.h"
#include "platform/text/Label.h"
#include "platform/ui/Image.h"

namespace Platform {

NYRA_COMPONENT(StandInItemView)

void StandInItemView::Describe(Fields& fields) {
    fields.Required("title", title);
    fields.Required("detail", detail);
    fields.Required("percent", percent);
    fields.Required("progress", progress);
    fields.Required("done", done);
}

void StandInItemView::Show(const StandInListItem& item) {
    const bool isDone = item.progress >= 1;
    title->SetText(item.title);
    detail->SetText(item.detail);
    // A progress of 0.42 reads "42%". Rounding makes 0.996 read "100%" although the done mark,
    // which needs a full 1, is still hidden.
    percent->SetText(isDone ? "" : fmt::format("{:.0f}%", item.progress * 100));
    progress->SetFillAmount(item.progress);
    done->SetActive(isDone);
}

} // namespace Platform
