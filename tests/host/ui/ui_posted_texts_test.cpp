// The pending-text table behind PostItemText: cut, latest wins, bounded, one wake-up.
#include "ui_posted_texts.h"

#include <gtest/gtest.h>

#include <string>

namespace {
// Take drains the whole table and returns the count, so this helper discards every other pending
// text, and a second call finds nothing.
std::string PendingText(UiPostedTexts& table, int controlId) {
    UiPostedText out[kUiPostedTextSlots];
    int n = table.Take(out);
    for (int i = 0; i < n; ++i)
        if (out[i].controlId == controlId)
            return out[i].text;
    return "<none>";
}
} // namespace

TEST(UiPostedTexts, LatestTextPerControlWinsAndLongTextsAreCut) {
    UiPostedTexts table;
    table.Put(1006, "ABC");
    table.Put(1006, "XYZ");
    EXPECT_EQ(PendingText(table, 1006), "XYZ");
    EXPECT_EQ(PendingText(table, 1006), "<none>") << "taken texts are not handed out twice";

    table.Put(1007, std::string(40, 'k').c_str());
    // 40 characters come back as 31, and a null text comes back as an empty one.
    EXPECT_EQ(PendingText(table, 1007), std::string(31, 'k'));
    table.Put(1008, nullptr);
    EXPECT_EQ(PendingText(table, 1008), "");
}

TEST(UiPostedTexts, SixteenControlsFitAndAFurtherOneIsDropped) {
    UiPostedTexts table;
    // Sixteen controls fill every slot. A new control is dropped, while a control already present
    // has its text replaced and keeps its first slot, out[0].
    for (int id = 0; id < kUiPostedTextSlots; ++id)
        table.Put(100 + id, "x");
    table.Put(999, "dropped");
    table.Put(100, "kept"); // a control that has a slot keeps it
    UiPostedText out[kUiPostedTextSlots];
    ASSERT_EQ(table.Take(out), kUiPostedTextSlots);
    EXPECT_STREQ(out[0].text, "kept");
    for (const UiPostedText& t : out)
        EXPECT_NE(t.controlId, 999);
}

TEST(UiPostedTexts, OneWakeUpIsOutstandingUntilTheTextsAreTaken) {
    UiPostedTexts table;
    // Put returns true only when the caller should post a wake-up, meaning the first text after a
    // Take. WakeFailed reopens this, so the next Put asks again.
    EXPECT_TRUE(table.Put(1, "a"));
    EXPECT_FALSE(table.Put(2, "b")) << "the first wake-up is still on its way";
    UiPostedText out[kUiPostedTextSlots];
    table.Take(out);
    EXPECT_TRUE(table.Put(1, "c"));
    table.WakeFailed(); // the post did not go out: the next text must ask again
    EXPECT_TRUE(table.Put(1, "d"));
}
