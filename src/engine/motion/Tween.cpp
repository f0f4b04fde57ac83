/*
 * Runs tweens from one list, sRunning, which owns their timelines, while handles hold only a
 * pointer and an id. StepAll seeks each timeline to its elapsed time; Seek waits out the delay,
 * finds the lap, writes the eased value or passes the time down to the parts, and completes at the
 * end. Adopt moves a timeline from the list into a sequence, which alone drives it from then on.
 * Killing only sets a flag and erasing waits until the pass is over, so callbacks may start and
 * stop tweens during it.
 */
#include "engine/motion/Tween.h"

#include <limits>
#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

// What a handle stands for. A plain tween has a writer, a sequence has parts, and a wait or a call has neither.
class Tween::Timeline final : public Object {
public:
    struct Part {
        float at;
        std::unique_ptr<Timeline> timeline;
    };

    // In the order started. Only StepAll removes entries, since any of them may be running; one that has moved into
    // a sequence leaves a null behind.
    static inline std::vector<std::unique_ptr<Timeline>> sRunning;

    bool alive() const { return !_killed && !_complete && owner; }
    void Kill() { _killed = true; }

    template <class Match>
    void KillWhere(Match match) {
        // Reaches into sequences too, so a single part can be stopped while the rest carries on.
        if (match(*this)) Kill();
        for (const Part& part : _parts) part.timeline->KillWhere(match);
    }

    void Adopt(Timeline* part, float at) {
        // A timeline that already sits in a sequence is no longer in the list and is refused. Null
        // is tested apart, since a search for it can hit a slot emptied by an earlier adoption.
        const auto slot = std::ranges::find(sRunning, part, &std::unique_ptr<Timeline>::get);
        if (begin || !part || part == this || slot == sRunning.end() || part->loops == kForever) {
            throw std::logic_error("only a sequence takes parts, and only tweens that have an end and no sequence");
        }
        lastPartAt = at;
        // A part at 1 with a delay of 0.5 and three loops of 2 seconds ends at 7.5. The end is
        // worked out only here, so a part's delay and loops must be set before it is added.
        duration = std::max(duration, at + part->delay + part->duration * static_cast<float>(part->loops));
        _parts.push_back({at, std::move(*slot)});
    }

    void Step() { Seek(realTime ? Time::realNow() - _realStart : Time::now() - _start, nullptr); }

    Ref<Object> owner;
    TweenId group;
    std::function<Writer()> begin;
    Action onComplete;
    float duration = 0, delay = 0, lastPartAt = 0;
    Ease ease = Ease::OutQuad;
    int loops = 1;
    Loop loop = Loop::Restart;
    bool realTime = false;

private:
    // A callback may stop this timeline, or a sequence around it, at any point.
    bool wanted() const { return alive() && (!_sequence || _sequence->wanted()); }

    void Seek(double time, const Timeline* sequence) {
        _sequence = sequence;
        time -= delay;
        const bool instant = duration <= 0;
        // An instant timeline acts once its time reaches 0, one with a duration only after time
        // has moved past 0.
        if (!wanted() || (instant ? !Time::HasReached(time, 0) : Time::HasReached(0, time))) return;

        const bool atEnd = instant || (loops != kForever && Time::HasReached(time, double{duration} * loops));
        // With a duration of 2 and three loops, time 5 is lap 2 at share 0.5; at time 6 the lap
        // stays 2 and the share is 1.
        const int lap = instant ? 0 : atEnd ? loops - 1 : TruncateToInt(time / duration);
        const double timeInLap = atEnd ? duration : time - double{duration} * lap;
        if (begin) Write(lap, atEnd ? 1 : static_cast<float>(timeInLap / duration));
        // A long frame can pass several laps. Each is played to its end and rewound, so the
        // callbacks of its parts are not skipped.
        for (; _lap < lap && !_parts.empty() && wanted(); ++_lap) {
            SeekParts(kPastTheEnd);
            RewindParts();
        }
        SeekParts(atEnd ? kPastTheEnd : timeInLap);

        if (!atEnd || !wanted()) return;
        // Set before the callback runs, so the handle already counts as ended inside it.
        _complete = true;
        RunGuarded(onComplete);
    }

    void Write(int lap, float share) {
        try {
            // The writer is made once and survives rewinding, so later laps start from the value
            // first read.
            if (!_write) _write = begin();
            _write(Eased(ease, share) + (loop == Loop::Incremental ? static_cast<float>(lap) : 0));
        } catch (const std::exception& error) {
            ReportError(error.what());
            Kill();
        }
    }

    void SeekParts(double time) {
        // By index, since a callback may add a part to this sequence and so move the vector's
        // storage.
        for (std::size_t i = 0; i < _parts.size(); ++i) _parts[i].timeline->Seek(time - _parts[i].at, this);
    }

    void RewindParts() {
        // A killed part keeps its flag and stays stopped in later laps.
        for (const Part& part : _parts) {
            Timeline& timeline = *part.timeline;
            timeline._complete = false;
            timeline._lap = 0;
            timeline.RewindParts();
        }
    }

    // Infinity stays infinite when a start or delay is taken off, so rounding cannot leave a part
    // short of its end.
    static constexpr double kPastTheEnd = std::numeric_limits<double>::infinity();

    const double _start = Time::now(), _realStart = Time::realNow();
    Writer _write;
    std::vector<Part> _parts;
    const Timeline* _sequence = nullptr;
    int _lap = 0;
    bool _complete = false, _killed = false;
};

Tween Tween::Start(Ref<Object> owner, float duration, std::function<Writer()> begin) {
    auto timeline = std::make_unique<Timeline>();
    timeline->owner = *owner;
    timeline->duration = std::max(duration, 0.0f);
    timeline->begin = std::move(begin);

    Tween tween;
    tween._timeline = timeline.get();
    tween._timelineId = timeline->id();
    Timeline::sRunning.push_back(std::move(timeline));
    return tween;
}

Tween::Timeline* Tween::timeline() const {
    // The id is asked first, because the pointer dangles once the timeline has been erased.
    return _timelineId.IsAlive() && _timeline->alive() ? _timeline : nullptr;
}

Tween Tween::Sequence(Ref<Object> owner) {
    // The missing `begin` is what lets Adopt accept parts.
    return Start(owner, 0, nullptr);
}

Tween Tween::Then(Tween part) const {
    if (Timeline* sequence = timeline()) sequence->Adopt(part.timeline(), sequence->duration);
    return *this;
}

Tween Tween::With(Tween part) const {
    // Then with 1 second, Then with 2 and With with 3 puts the parts at 0, 1 and 1, and the
    // sequence lasts 4.
    if (Timeline* sequence = timeline()) sequence->Adopt(part.timeline(), sequence->lastPartAt);
    return *this;
}

Tween Tween::ThenWait(float seconds) const {
    return alive() ? Then(Start(_timeline->owner, seconds, nullptr)) : *this;
}

Tween Tween::ThenCall(Action action) const {
    // The call is the completion of a part of zero length, so it adds no time.
    return alive() ? Then(Start(_timeline->owner, 0, nullptr).OnComplete(std::move(action))) : *this;
}

Tween Tween::SetEase(Ease ease) const {
    if (alive()) _timeline->ease = ease;
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    if (alive()) _timeline->delay = std::max(seconds, 0.0f);
    return *this;
}

Tween Tween::SetLoops(int count, Loop loop) const {
    if (alive()) {
        _timeline->loops = count == kForever ? kForever : std::max(count, 1);
        _timeline->loop = loop;
    }
    return *this;
}

Tween Tween::SetId(TweenId id) const {
    if (alive()) _timeline->group = std::move(id);
    return *this;
}

Tween Tween::SetRealTime(bool realTime) const {
    if (alive()) _timeline->realTime = realTime;
    return *this;
}

Tween Tween::OnComplete(Action action) const {
    if (alive()) _timeline->onComplete = std::move(action);
    return *this;
}

bool Tween::alive() const {
    return timeline() != nullptr;
}

void Tween::Kill() const {
    if (alive()) _timeline->Kill();
}

void Tween::KillId(const TweenId& id) {
    for (const auto& timeline : Timeline::sRunning) {
        if (timeline) timeline->KillWhere([&](const Timeline& each) { return each.group == id; });
    }
}

void Tween::KillOwnedBy(Ref<Object> owner) {
    for (const auto& timeline : Timeline::sRunning) {
        if (timeline) timeline->KillWhere([&](const Timeline& each) { return each.owner == owner; });
    }
}

int Tween::liveCount() {
    return static_cast<int>(
        std::ranges::count_if(Timeline::sRunning, [](const auto& each) { return each && each->alive(); }));
}

void Tween::StepAll() {
    auto& running = Timeline::sRunning;
    // Those that start meanwhile wait for the next frame.
    for (std::size_t i = 0, count = running.size(); i < count; ++i) {
        if (running[i]) running[i]->Step();
    }
    std::erase_if(running, [](const auto& each) { return !each || !each->alive(); });
}

void Tween::Clear() {
    Timeline::sRunning.clear();
}
