// Move lists: entries and their ammunition, insertion, the lists per player and the move queries.
#include <functional>
#include <memory>
#include <string>
#include <type_traits>

#include "character/CharacterMovement.h"
#include "combat/DamageData.h"
#include "engine/assets/ScriptableObject.h"
#include "progression/MoveListObject.h"
#include "progression/MoveManager.h"
#include "progression/PassiveManager.h"
#include "states/CharacterMovementState.h"
#include "states/ForceChokeMovementState.h"
#include "states/ReloadMovementState.h"
#include "support/EngineTest.h"

// Sets the passives' extra gun ammunition, which only the passive screens change in play.
class MoveListTestAccess {
 public:
  // Stores the number and does nothing else, so the tests call RecalculateAmmo afterwards on a gun
  // that already exists.
  static void SetExtraMaxAmmo(PassiveManager* p, int extra) { p->_extraMaxAmmo = extra; }
};

namespace {
// Builds states, damage data and a manager from nothing, so that a test sets just the fields its
// query looks at.
class MoveListTest : public EngineTest {
 protected:
  // The type_identity_t keeps T from being deduced from the callback. T comes from the explicit
  // argument or the default, and a plain lambda can then convert to the std::function; with
  // ordinary deduction the call would not compile.
  template <class T = CharacterMovementState>
  static T* State(const std::string& name, std::type_identity_t<std::function<void(T&)>> set = {}) {
    auto* s = ScriptableObject::CreateInstance<T>();
    s->SetName(name);
    s->fullBodyAnimationState = "";
    // Runs after the defaults above, so a name or animation that the caller sets is the one that
    // stays.
    if (set) set(*s);
    return s;
  }
  // The upward push becomes the y part of extraForce, which is what sets a groin kick apart from
  // another leg attack.
  static DamageData* Source(DamageSourceType type, float pushUp = 0.0f) {
    auto* d = ScriptableObject::CreateInstance<DamageData>();
    d->sourceType = type;
    d->extraForce = Vector3(1, pushUp, 0);
    return d;
  }
  static MoveManager* Manager() { return GameObject::Create("Moves")->AddComponent<MoveManager>(); }
};

// The state A is passed twice and stays as two entries, each holding its own count of 3. B leaves
// maxAmmo alone, so its entry reports no ammunition.
TEST_F(MoveListTest, AListKeepsRepeatsAndEveryEntryStartsFull) {
  CharacterMovementState* a = State("A", [](CharacterMovementState& s) { s.maxAmmo = 3; });
  CharacterMovementState* b = State("B");
  MoveListObject list(nullptr,
                      {Ref<CharacterMovementState>(a), Ref<CharacterMovementState>(b), Ref<CharacterMovementState>(a)});
  // An assertion and not an expectation, because the lines below index up to entry 2 and would
  // read past the end of a shorter list.
  ASSERT_EQ(list.MovesCount(), 3);
  EXPECT_EQ(list.moves[0].characterMovementState.get(), a);
  EXPECT_EQ(list.moves[2].characterMovementState.get(), a);
  EXPECT_EQ(list.moves[2].currentAmmo, 3);
  EXPECT_FALSE(list.moves[1].HasAmmo());
}

TEST_F(MoveListTest, InsertingAtAnIndexPutsItThereOrAppendsPastTheEnd) {
  struct Case {
    int index;
    int expectedAt;
  };
  // With two moves in the list, index 2 is already the end and appends. Index 5 lies beyond it and
  // lands at 2 as well, leaving no gap.
  for (const Case c : {Case{0, 0}, Case{1, 1}, Case{2, 2}, Case{5, 2}}) {
    SCOPED_TRACE(c.index);
    MoveListObject list(nullptr, {Ref<CharacterMovementState>(State("A")), Ref<CharacterMovementState>(State("B"))});
    CharacterMovementState* inserted = State("New");
    list.AddMoveAtIndex(inserted, c.index);
    ASSERT_EQ(list.MovesCount(), 3);
    EXPECT_EQ(list.moves[static_cast<size_t>(c.expectedAt)].characterMovementState.get(), inserted);
  }
}

// 10 with 2 extra is 12; at 5 left, 3 extra gives 13 and 6; dropping to 0 at 12 left gives 10 and
// 10; a move that is no gun ignores the extra.
TEST_F(MoveListTest, AGunTakesThePassivesExtraMaximum) {
  // Has to exist before the gun is built: MoveObject works out its maximum in the constructor, so
  // the gun reads 12 with no call to RecalculateAmmo.
  auto* passives = GameObject::Create("Passives")->AddComponent<PassiveManager>();
  MoveListTestAccess::SetExtraMaxAmmo(passives, 2);
  MoveObject gun(State("Gun",
                       [](CharacterMovementState& s) {
                         s.isGun = true;
                         s.maxAmmo = 10;
                       }),
                 false);
  MoveObject axe(State("Axe", [](CharacterMovementState& s) { s.maxAmmo = 4; }), false);
  EXPECT_EQ(gun.maxAmmo, 12);
  EXPECT_EQ(axe.maxAmmo, 4);
  gun.currentAmmo = 5;
  MoveListTestAccess::SetExtraMaxAmmo(passives, 3);
  // A rise in the maximum is added to what is left: 12 becomes 13, so 5 becomes 6.
  gun.RecalculateAmmo();
  EXPECT_EQ(gun.maxAmmo, 13);
  EXPECT_EQ(gun.currentAmmo, 6);
  // A drop caps the count and does not subtract the difference. Going from 13 to 10 would take 12
  // down to 9 by subtraction, but the cap leaves it at 10.
  gun.currentAmmo = 12;
  MoveListTestAccess::SetExtraMaxAmmo(passives, 0);
  gun.RecalculateAmmo();
  EXPECT_EQ(gun.maxAmmo, 10);
  EXPECT_EQ(gun.currentAmmo, 10);
  axe.RecalculateAmmo();
  EXPECT_EQ(axe.maxAmmo, 4);
}

// A temporary move taken while the move index is 7 in a list of three goes in at position 1.
TEST_F(MoveListTest, AMoveInsertedAtTheCurrentPositionGoesBeforeTheNextMove) {
  MoveManager* moves = Manager();
  GameObject* go = GameObject::Create("Hero");
  // The hero stays switched off, as the test needs just its move list and index and not a running
  // character.
  go->SetActive(false);
  auto* hero = go->AddComponent<CharacterMovement>();
  auto list = std::make_shared<MoveListObject>(
      nullptr, std::vector<Ref<CharacterMovementState>>{Ref<CharacterMovementState>(State("A")),
                                                        Ref<CharacterMovementState>(State("B")),
                                                        Ref<CharacterMovementState>(State("C"))});
  hero->AssignMoveList(list);
  // The index runs past the list and wraps: 7 modulo 3 is 1, the place of B. The pickup takes that
  // place and B moves on to 2.
  hero->SetMoveListIndexTo(7);
  CharacterMovementState* pickup = State("Pickup");
  moves->AddMoveToListAtCurrentPosition(pickup, hero, true);
  ASSERT_EQ(list->MovesCount(), 4);
  EXPECT_EQ(list->moves[1].characterMovementState.get(), pickup);
  EXPECT_TRUE(list->moves[1].isTemporary);
  EXPECT_EQ(list->moves[2].characterMovementState->name(), "B");
}

// Each query against a list that has the move and one that has only a near miss.
TEST_F(MoveListTest, TheMoveQueriesFindTheirMovesAndOnlyThose) {
  using Make = std::function<CharacterMovementState*()>;
  // This helper and the two after it return factories and not finished states, because the loop
  // resets the engine before each check and a state built here would not outlast that.
  auto anim = [](const char* a) {
    return Make([a] {
      return State("M", std::function<void(CharacterMovementState&)>(
                            [a](CharacterMovementState& s) { s.fullBodyAnimationState = a; }));
    });
  };
  auto source = [](DamageSourceType t, float up = 0.0f) {
    return Make([t, up] {
      return State("M", std::function<void(CharacterMovementState&)>(
                            [t, up](CharacterMovementState& s) { s.damageData = Ref<DamageData>(Source(t, up)); }));
    });
  };
  // Sets the name and nothing else, for the queries that go by name, and for near misses whose
  // name sounds right while the damage data or type is missing.
  auto named = [](const char* n) { return Make([n] { return State(n); }); };
  struct Case {
    const char* query;
    std::function<bool(const MoveManager&)> ask;
    Make has;
    Make hasNot;
  };
  // The near misses pin down how each query matches. Shouts match on part of the animation name,
  // so BigShout counts, while Fart must match whole and FartBig does not. Case matters for
  // FartEggMayo and CoffeeSip. A state merely named HeadButt, G or Reload does not count, since
  // those queries look at the damage source, the gun flag and the type. A groin kick needs an
  // upward push above 2.0: 2.5 passes and 2.0 itself fails.
  const Case cases[] = {
      {"HasKicks", [](const MoveManager& m) { return m.HasKicks(1); }, source(DamageSourceType::Leg),
       source(DamageSourceType::Arm)},
      {"HasGroinKick", [](const MoveManager& m) { return m.HasGroinKick(1); }, source(DamageSourceType::Leg, 2.5f),
       source(DamageSourceType::Leg, 2.0f)},
      {"HasPunches", [](const MoveManager& m) { return m.HasPunches(1); }, source(DamageSourceType::Arm),
       source(DamageSourceType::Head)},
      {"HasHeadButts", [](const MoveManager& m) { return m.HasHeadButts(1); }, source(DamageSourceType::Head),
       named("HeadButt")},
      {"HasVocalAttack", [](const MoveManager& m) { return m.HasVocalAttack(); }, anim("BigShout"), anim("Sho")},
      {"HasDodge", [](const MoveManager& m) { return m.HasDodge(); }, anim("BlackHole"), anim("Roll")},
      {"HasEggMayo", [](const MoveManager& m) { return m.HasEggMayo(); }, anim("FartEggMayo"), anim("farteggmayo")},
      {"HasFart", [](const MoveManager& m) { return m.HasFart(); }, anim("Fart"), anim("FartBig")},
      {"HasCaffeine", [](const MoveManager& m) { return m.HasCaffeine(); }, anim("CoffeeSip"), anim("coffeesip")},
      {"HasDelegatorMove", [](const MoveManager& m) { return m.HasDelegatorMove(); }, named("YoureFired"),
       named("point")},
      {"HasAnyGrossMove", [](const MoveManager& m) { return m.HasAnyGrossMove(); }, anim("ThrowBanana"), anim("Throw")},
      {"HasEgoMove", [](const MoveManager& m) { return m.HasEgoMove(); }, anim("MobJustice"), anim("Justice")},
      {"HasFlexMove", [](const MoveManager& m) { return m.HasFlexMove(); }, anim("GetSwoll"), anim("Swing")},
      {"HasAnyToolMove", [](const MoveManager& m) { return m.HasAnyToolMove(); }, anim("AxeSwing"), anim("Ax")},
      {"HasGuns", [](const MoveManager& m) { return m.HasGuns(1); },
       Make([] { return State("G", std::function<void(CharacterMovementState&)>([](auto& s) { s.isGun = true; })); }),
       named("G")},
      {"AlreadyHasReload", [](const MoveManager& m) { return m.AlreadyHasReload(); },
       Make([] { return static_cast<CharacterMovementState*>(State<ReloadMovementState>("R")); }), named("Reload")},
      {"HasDelegatorMove (choke)", [](const MoveManager& m) { return m.HasDelegatorMove(); },
       Make([] { return static_cast<CharacterMovementState*>(State<ForceChokeMovementState>("C")); }), named("C")},
  };
  for (const Case& c : cases) {
    for (const bool has : {true, false}) {
      SCOPED_TRACE(std::string(c.query) + (has ? " has" : " has not"));
      // Clears the previous manager and its list, so the answer rests on the single move added
      // below. It must come before the factory runs, or the new state would be swept away too.
      Engine::ResetForTests();
      MoveManager* moves = Manager();
      moves->GetMoveListAndAssignHero(nullptr, 0)->AddMove((has ? c.has : c.hasNot)());
      EXPECT_EQ(c.ask(*moves), has);
    }
  }
}

// Counting queries count entries of both players: one gun in each list makes two guns.
TEST_F(MoveListTest, CountingQueriesCountEveryEntryOfBothPlayers) {
  MoveManager* moves = Manager();
  CharacterMovementState* gun = State("Gun", [](CharacterMovementState& s) {
    s.isGun = true;
    s.maxAmmo = 10;
  });
  // Sets up the second player's list before the gun is handed out, so that there are two lists to
  // receive it.
  moves->GetMoveListAndAssignHero(nullptr, 1);
  moves->AddMoveToBothLists(gun);
  // The number is a minimum: two entries satisfy 2 but not 3. Both entries point to the same gun
  // state, so the query counts entries and not distinct moves.
  EXPECT_TRUE(moves->HasGuns(2));
  EXPECT_FALSE(moves->HasGuns(3));
  EXPECT_TRUE(moves->HasMovesNeedingAmmo(2));
  // 5 of 10 is missing ammunition (6 > 5), 6 of 10 is not.
  moves->GetMoveList(0)->moves[0].currentAmmo = 6;
  // Both entries have to be above half, because one low gun in either list is enough for a yes.
  moves->GetMoveList(1)->moves[0].currentAmmo = 6;
  EXPECT_FALSE(moves->HasMissingAmmo());
  // Lowers one player's gun to exactly half of 10, which already counts as missing, while the
  // other stays at 6.
  moves->GetMoveList(1)->moves[0].currentAmmo = 5;
  EXPECT_TRUE(moves->HasMissingAmmo());
}
}  // namespace
