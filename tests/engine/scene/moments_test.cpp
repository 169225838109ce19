/*
 * Pins down when a component's moments come and when its routines resume. Probes, routines and
 * loads all append to the one `heard` list, so their order is compared across objects as a single
 * sequence. Creating a probe already notes moments, which have to be cleared away before the exact
 * list of a later frame can be compared.
 */
#include "engine/core/time.h"
#include "support/engine_test.h"

namespace {

/// Notes each of its moments as "<object>.<moment>", and then runs what the test has hooked to it.
class Probe : public Component {
public:
    // Note uses it unchecked, so it must be set before the first moment: AddProbe does that in the
    // function it hands to Add.
    std::vector<std::string>* heard = nullptr;
    std::map<std::string, std::function<void()>> hooks;

private:
    void Note(const std::string& moment) {
        heard->push_back(Object().Name() + "." + moment);
        // Looked up first because `[]` alone would insert an empty function, and calling that
        // throws.
        if (hooks.contains(moment)) hooks[moment]();
    }

    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnFirstFrame() override { Note("first"); }
    void OnPhysicsStep() override { Note("physics"); }
    void OnFrame() override { Note("frame"); }
    void OnLateFrame() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnQuit() override { Note("quit"); }
};

class MomentsTest : public EngineTest {
protected:
    MomentsTest() { frameSeconds = 0.02f; }

    Probe& AddProbe(SceneObject& object) {
        return object.Add<Probe>([this](Probe& probe) { probe.heard = &heard; });
    }
    Probe& AddProbe(const std::string& name) { return AddProbe(SceneObject::Create(name)); }
    std::vector<std::string> TakeHeard() { return std::exchange(heard, {}); }

    // Both parameters are taken by value to live in the coroutine's frame: a reference to the
    // caller's temporary would dangle once the wait ends.
    Routine NoteAfter(Wait wait, std::string note) {
        co_await wait;
        heard.push_back(note);
    }
};

TEST_F(MomentsTest, ATemplateIsBuiltWholeBeforeAnyOfItIsCreated) {
    const Template<> recipe("a", [this](SceneObject& root) {
        AddProbe(root);
        AddProbe(root.AddChild("b"));
        AddProbe(root.AddChild("asleep")).Object().SetActive(false);
        heard.emplace_back("built");
    });
    SceneObject& root = recipe.Instantiate();
    EXPECT_THAT(TakeHeard(), ElementsAre("built", "a.create", "a.enable", "b.create", "b.enable"));

    root.Child(1).SetActive(true);
    EXPECT_THAT(TakeHeard(), ElementsAre("asleep.create", "asleep.enable"));
}

TEST_F(MomentsTest, AFrameRunsInTheDocumentedOrder) {
    Probe& probe = AddProbe("a");
    // Set up in an order unlike the expected one, so the list cannot match by mere order of
    // registration.
    probe.StartRoutine(NoteAfter(EndOfFrame(), "end of frame"));
    probe.StartRoutine(NoteAfter(NextFrame(), "routine"));
    LoadHandle<int>::Start([] { return 0; }).WhenDone(*this, [this](auto&) { heard.emplace_back("load"); });
    probe.Object().Destroy();
    heard.clear();

    // Twice the fixture's 0.02 s, hence two physics notes in one frame.
    frameSeconds = 0.04f;
    Step();
    EXPECT_THAT(heard, ElementsAre("load", "a.first", "a.physics", "a.physics", "a.frame", "routine",
                                   "a.late", "end of frame", "a.disable", "a.destroy"));
}

TEST_F(MomentsTest, QuitComesBeforeDestruction) {
    AddProbe("a");
    heard.clear();
    Relaunch();
    EXPECT_THAT(heard, ElementsAre("a.quit", "a.disable", "a.destroy"));
}

TEST_F(MomentsTest, AnObjectMayDestroyItsParentFromAnyMoment) {
    for (const char* moment : {"first", "physics", "frame", "late", "disable", "destroy"}) {
        SCOPED_TRACE(moment);
        const Ref<SceneObject> parent = AddProbe("parent").Object();
        const Ref<Probe> child = AddProbe(parent->AddChild("child"));
        child->hooks[moment] = [parent] { parent->DestroyImmediately(); };
        heard.clear();

        Step();
        // Disable and destroy do not come by stepping alone, so a child still alive is destroyed
        // to bring them on. After the other moments the reference is already empty.
        if (child) child->Object().Destroy();
        Step();

        EXPECT_FALSE(parent);
        EXPECT_FALSE(child);
        EXPECT_EQ(std::ranges::count(heard, "child.destroy"), 1);
        EXPECT_EQ(std::ranges::count(heard, "parent.destroy"), 1);
    }
}

TEST_F(MomentsTest, AFailureIsLoggedUnderTheObjectsNameAndTheFrameGoesOn) {
    AddProbe("clumsy").hooks["frame"] = [] { Ref<SceneObject>()->SetActive(true); };
    AddProbe("next");
    Step();
    ExpectError("clumsy");
    EXPECT_THAT(heard, testing::Contains("next.frame"));
}

TEST_F(MomentsTest, RoutinesWaitInTheirOwnKindOfTime) {
    Component& owner = Spawn<Component>();
    owner.StartRoutine(NoteAfter(Seconds(1), "game"));
    owner.StartRoutine(NoteAfter(RealSeconds(1), "real"));
    Time::SetScale(0.5f);
    // At half speed 1.98 s is 0.99 s of game time, just short of the wait; the next 0.02 s frame
    // adds the missing 0.01 s.
    Run(1.98f);
    EXPECT_THAT(heard, ElementsAre("real"));
    Step();
    EXPECT_THAT(heard, ElementsAre("real", "game"));
}

TEST_F(MomentsTest, RoutinesEndWithTheirObjectButNotWithADisabledComponent) {
    Component& disabled = Spawn<Component>();
    Component& deactivated = Spawn<Component>();
    disabled.StartRoutine(NoteAfter(NextFrame(), "disabled"));
    deactivated.StartRoutine(NoteAfter(NextFrame(), "deactivated"));
    disabled.SetEnabled(false);
    // Off and on again before the next frame: the routine is ended for good, not held until the
    // object is back.
    deactivated.Object().SetActive(false);
    deactivated.Object().SetActive(true);
    Step(2);
    EXPECT_THAT(heard, ElementsAre("disabled"));
}

Routine DestroyOwnObject(Ref<Component> owner, std::shared_ptr<int> steps) {
    co_await NextFrame();
    owner->Object().DestroyImmediately();
    // The component is gone by now, so only the coroutine's own parameters may be touched.
    ++*steps;
    co_await NextFrame();
    ++*steps;
}

TEST_F(MomentsTest, ARoutineThatDestroysItsObjectRunsToItsNextWaitAndIsFreed) {
    const auto steps = std::make_shared<int>(0);
    Component& owner = Spawn<Component>();
    const RoutineHandle handle = owner.StartRoutine(DestroyOwnObject(owner, steps));
    Step(3);
    EXPECT_EQ(*steps, 1);
    // The coroutine's copy of the pointer lived in its frame, so a count of one shows that the
    // frame was freed.
    EXPECT_EQ(steps.use_count(), 1);
    EXPECT_FALSE(handle.IsRunning());
}

Task<int> Halve(int number) {
    co_await NextFrame();
    Require(number % 2 == 0, "{} is odd", number);
    co_return number / 2;
}

// Ends only by the exception from Halve, which skips the assignment: 12 gives 6, then 3, and the
// third call throws and leaves 3.
Routine HalveUntilOdd(int* number) {
    while (true) *number = co_await Halve(*number);
}

TEST_F(MomentsTest, AnAwaitedTaskHandsBackItsResultOrItsFailure) {
    int number = 12;
    Spawn<Component>().StartRoutine(HalveUntilOdd(&number));
    Step(4);
    EXPECT_EQ(number, 3);
    ExpectError("3 is odd");
}

}  // namespace
