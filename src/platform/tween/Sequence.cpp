/*
 * Runs many tweens as one: the timeline keeps them in order of their start, turns its own progress
 * into seconds and seeks each of them to its local time. Append, Join and AppendCallback all end
 * in Insert, with `lastAppend` remembering where the latest step began and `duration` where the
 * next one will. A tween given to a sequence that is no longer active is killed.
 */
#include "platform/tween/Sequence.h"

namespace Platform {
namespace {

using Detail::TweenCore;

// The call is made when the tween is shown, whatever the progress. Rewinding does nothing, as a
// call cannot be taken back.
class Callback final : public TweenCore {
public:
    explicit Callback(std::function<void()> action) : action(std::move(action)) {}

private:
    void Show(float /*progress*/) override { Log::Guarded(action); }
    void Rewind() override {}

    std::function<void()> action;
};

} // namespace

class Sequence::Timeline final : public TweenCore {
public:
    static std::shared_ptr<Timeline> Start(Lifetime& owner) {
        auto timeline = Detail::MakeRecycled<Timeline>();
        timeline->Run(owner);
        return timeline;
    }

    void Add(double at, const std::shared_ptr<TweenCore>& tween) {
        if (tween) {
            tween->Nest();
            // A tween goes behind those with the same start, so of two on one value the one added
            // later is written last when time runs forwards.
            entries.insert(std::ranges::upper_bound(entries, at, {}, &Entry::start), {at, tween});
            duration = std::max(duration, at + tween->Length());
        }
    }

    double lastAppend = 0;

private:
    struct Entry {
        double start;
        std::shared_ptr<TweenCore> tween;
    };

    void Show(float progress) override { SeekAll(progress * duration); }
    // A time before 0 puts even a tween that starts at 0 ahead of its beginning.
    void Rewind() override { SeekAll(-1); }

    /// Backwards in reverse order, so that of two tweens of one value the earlier has the last word.
    void SeekAll(double time) {
        // Stores the new time while comparing it with the old. Since `shown` begins at -1, a first
        // pass at 0 counts as forwards.
        const bool backwards = time < std::exchange(shown, time);
        for (size_t i = 0; i < entries.size(); ++i) {
            const Entry& entry = entries[backwards ? entries.size() - 1 - i : i];
            // Entries that have not begun get a negative time, and finished ones a time past their
            // length. At 2 seconds, one that starts at 1.5 is sought to 0.5.
            entry.tween->Seek(time - entry.start);
        }
    }

    void OnStopped() override {
        for (const Entry& entry : entries) {
            entry.tween->Stop();
        }
    }

    std::vector<Entry> entries;
    double shown = -1;
};

Sequence::Sequence(Lifetime& owner) : Tween(Timeline::Start(owner)) {}

Sequence Sequence::Append(const Tween& tween) const {
    // The empty interval only moves `lastAppend` to the present end, where Join then inserts.
    return AppendInterval(0).Join(tween);
}

Sequence Sequence::Join(const Tween& tween) const {
    const auto timeline = LockTimeline();
    return Insert(timeline ? static_cast<float>(timeline->lastAppend) : 0, tween);
}

Sequence Sequence::Insert(float at, const Tween& tween) const {
    if (const auto timeline = LockTimeline()) {
        timeline->Add(at, tween.Lock());
    } else {
        // Without a timeline to drive it, the tween would otherwise run on its own.
        tween.Kill();
    }
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    if (const auto timeline = LockTimeline()) {
        // Taken before the duration grows, so a Join after an interval starts along with it. With
        // a duration of 3 and an interval of 2, Join inserts at 3 and the next Append at 5.
        timeline->lastAppend = timeline->duration;
        timeline->duration += std::max(seconds, 0.0F);
    }
    return *this;
}

Sequence Sequence::AppendCallback(std::function<void()> action) const {
    return Append(Tween(Detail::MakeRecycled<Callback>(std::move(action))));
}

std::shared_ptr<Sequence::Timeline> Sequence::LockTimeline() const {
    // The cast holds because the constructor gives the handle nothing but a Timeline.
    return std::static_pointer_cast<Timeline>(Lock());
}

} // namespace Platform
