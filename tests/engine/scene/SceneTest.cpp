/*
 * Drives scenes frame by frame and checks what runs, in which order, and what stays silent once
 * its owner is gone. Handlers, delayed calls, routines and signals append words to one shared
 * list, which take() empties, so an expectation after it covers just what was noted since.
 * RunFrames advances 1/60 s a frame, against steps of 1/50 s; the frame counts below rest on that.
 */
#include <gmock/gmock.h>

#include "engine/scene/FrameLoop.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "support/Sandbox.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Notes = std::vector<std::string>;

// Notes its life cycle. The handlers are private, as the game's are.
class Witness : public Component {
public:
    explicit Witness(Notes& notes) : notes_(notes) {}

private:
    void note(const std::string& what) { notes_.push_back(Owner().name + " " + what); }
    void onCreate() override { note("create"); }
    void onEnable() override { note("enable"); }
    void onStart() override { note("start"); }
    void onFrame() override { note("frame"); }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }

    Notes& notes_;
};

struct Script : Component {
    Action step = [] {};
    Action frame = [] {};
    Action late = [] {};
    void onStep() override { step(); }
    void onFrame() override { frame(); }
    void onAfterAnimation() override { late(); }
};

// Takes both by value: a coroutine keeps its parameters in its own frame, whereas a reference to a
// temporary would dangle after the wait.
Routine after(Wait wait, Action then) {
    co_await std::move(wait);
    then();
}

class SceneTest : public testing::Test {
protected:
    Action noting(std::string what) {
        return [this, what = std::move(what)] { notes.push_back(what); };
    }
    Notes take() { return std::exchange(notes, {}); }
    static Script& addScript() { return Scene::Current().AddObject("script").Add<Script>(); }

    // Declared before sandbox, so destroyed after it: a handler that runs while the sandbox goes
    // down still has a list to write to.
    Notes notes;
    Sandbox sandbox;
};

TEST_F(SceneTest, ComponentsAreCreatedWhenTheirSceneIsWholeAndEndWithIt) {
    Scene::Register("Park", [this](Scene& scene) {
        scene.AddObject("a").Add<Witness>(notes);
        Object& hidden = scene.AddObject("b");
        hidden.Add<Witness>(notes);
        hidden.SetActive(false);
        notes.emplace_back("built");
    });
    Scene::Load("Park");
    sandbox.RunFrames(2);
    // The load waits for the end of the first frame, which builds, creates and enables; start and
    // frame belong to the second. The hidden b gets no call at all.
    EXPECT_THAT(take(), ElementsAre("built", "a create", "a enable", "a start", "a frame"));
    EXPECT_EQ(Scene::Current().Find("b"), nullptr);

    const Handle<Object> first = Scene::Current().Find("a");
    first->SetActive(false);
    // Find passes over inactive objects, so b is reached by its place among the roots.
    Scene::Current().Roots()[1]->SetActive(true);
    Scene::Load("Park");
    sandbox.RunFrames(1);
    EXPECT_THAT(take(), ElementsAre("a disable", "b create", "b enable", "b start", "b frame", "b disable", "a destroy",
                                    "b destroy", "built", "a create", "a enable"));
    EXPECT_FALSE(first);
    EXPECT_THROW(Scene::Load("Nowhere"), std::invalid_argument);
}

TEST_F(SceneTest, AFrameRunsInOrder) {
    FrameLoop& loop = FrameLoop::Current();
    Script& script = addScript();
    script.step = [this] { notes.push_back(Time::Delta() == Time::kStep ? "step" : "step of the wrong length"); };
    script.frame = noting("frame");
    script.late = noting("late");
    script.CallLater("call", 0.03f, noting("call"));
    script.StartRoutine(after(EndOfFrame(), noting("end")));
    script.StartRoutine(after(NextFrame(), noting("routine")));
    loop.simulate.Add(&sandbox, noting("simulate"));
    loop.poll.Add(&sandbox, noting("poll"));
    loop.present.Add(&sandbox, noting("present"));

    // 0.05 s holds two steps of 0.02 s, each with its own simulate. The call due at 0.03 s still
    // waits its turn after the frame handler.
    sandbox.RunFrame(0.05);
    EXPECT_THAT(take(), ElementsAre("step", "simulate", "step", "simulate", "poll", "frame", "call", "routine", "late",
                                    "present", "end"));
}

TEST_F(SceneTest, ThereAreFiftyStepsASecondAndALongFrameCatchesUpOnlySoFar) {
    int steps = 0;
    addScript().step = [&] { ++steps; };
    sandbox.RunSeconds(100);
    EXPECT_EQ(steps, 5000);
    // A frame of 30 s is worth 1500 steps, yet it runs 10, or 0.2 s of them.
    sandbox.RunFrame(30);
    EXPECT_EQ(steps, 5010);
}

TEST_F(SceneTest, DelayedCallsAreTestedAndCancelledByName) {
    Script& script = addScript();
    Script& other = addScript();
    script.CallLater("hide", 0.1f, noting("cancelled"));
    other.CallLater("hide", 0.1f, noting("other"));
    script.CallLater("show", 0.05f, [&] {
        notes.emplace_back(script.IsPending("show") ? "still pending" : "show");
        // A call is no longer pending once it runs, so it may book its own name again; even
        // without delay, that one waits for the next frame.
        script.CallLater("show", 0, noting("again"));
    });
    script.CancelCall("hide");
    script.Owner().SetActive(false);

    // Two frames make 0.033 s, the third reaches 0.05 s and the sixth 0.1 s. The inactive owner
    // does not hold its calls back.
    sandbox.RunFrames(2);
    EXPECT_TRUE(script.IsPending("show"));
    sandbox.RunFrames(1);
    EXPECT_THAT(take(), ElementsAre("show"));
    sandbox.RunFrames(3);
    EXPECT_THAT(take(), ElementsAre("again", "other"));
}

TEST_F(SceneTest, NothingCallsBackAnOwnerThatWasDestroyed) {
    Object& parent = Scene::Current().AddObject("parent");
    const Handle<Script> doomed = parent.AddChild("child").Add<Script>();
    Signal<> signal;
    signal.Add(doomed.Get(), noting("listener"));
    const Action completion = doomed->WhileAlive(noting("completion"));
    doomed->late = noting("late");
    doomed->CallLater("call", 0, noting("call"));
    doomed->StartRoutine(after(NextFrame(), noting("routine")));
    doomed->StartRoutine(after(EndOfFrame(), noting("end")));
    doomed->frame = [&] {
        // Destroying the parent takes the child along: its call, routines and late handler fall
        // silent in this very frame, though the handle still holds.
        parent.Destroy();
        EXPECT_TRUE(doomed) << "it lasts until the end of the frame";
    };

    sandbox.RunFrames(2);
    signal.Emit();
    completion();
    EXPECT_THAT(notes, IsEmpty());
    EXPECT_FALSE(doomed);
    EXPECT_EQ(Scene::Current().ObjectCount(), 0u);
}

TEST_F(SceneTest, AnExceptionEndsItsOwnHandlerOnly) {
    const Handle<Object> empty;
    Script& faulty = addScript();
    faulty.frame = [&] { empty->SetActive(true); };
    faulty.CallLater("call", 0, [] { throw std::runtime_error("in a call"); });
    faulty.StartRoutine(after(NextFrame(), [] { throw 3; }));
    addScript().frame = noting("next");

    sandbox.RunFrames(1);
    EXPECT_THAT(notes, ElementsAre("next"));
    // Logged in the order of a frame: handler, call, routine. The thrown 3 is no std::exception,
    // so it has no message to give.
    EXPECT_THAT(sandbox.TakeLog(LogLevel::Exception),
                ElementsAre(HasSubstr("empty"), "in a call", "unknown exception"));
}

// Keeps references across its waits, so both must outlive the routine; ready is polled, and the
// test changes it later.
Routine nested(const bool& ready, Notes& notes) {
    co_await WaitUntil([] { return true; });
    notes.emplace_back("began");
    co_await after(WaitSeconds(0.5f), [&] { notes.emplace_back("waited"); });
    try {
        // The exception leaves the awaited routine through co_await, to be caught as from a plain
        // call.
        co_await after(WaitUntil([&] { return ready; }), [] { throw std::runtime_error("refused"); });
    } catch (const std::runtime_error& error) {
        notes.emplace_back(error.what());
    }
}

TEST_F(SceneTest, RoutinesWaitForOneAnother) {
    bool ready = false;
    addScript().StartRoutine(nested(ready, notes));
    // 29 frames are 0.48 s, short of the 0.5 s wait; 39 are 0.65 s, past it.
    sandbox.RunFrames(29);
    EXPECT_THAT(take(), ElementsAre("began"));
    sandbox.RunFrames(10);
    EXPECT_THAT(take(), ElementsAre("waited"));
    ready = true;
    sandbox.RunFrames(1);
    EXPECT_THAT(take(), ElementsAre("refused"));
}

}  // namespace
}  // namespace velmora
