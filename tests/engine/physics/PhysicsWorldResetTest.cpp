// A scene replays the same after the world is reset, whatever ran in the world before: the
// broadphase, the pair cache and the solver keep nothing of an earlier scene.
#include <vector>

#include "support/PhysicsTest.h"

TEST_F(PhysicsTest, AHeapReplaysBitForBitWhateverTheWorldHeldBefore) {
  const std::vector<float> first = HeapOfBoxes(24, 0.0f, 300);
  // Between the two runs, scenes of other sizes that make and drop many pairs.
  struct Between {
    int count;
    float offset;
    int steps;
  };
  for (const Between& b : {Between{40, 3.0f, 150}, Between{7, -2.0f, 40}, Between{60, 0.5f, 90}}) {
    SCOPED_TRACE(b.count);
    HeapOfBoxes(b.count, b.offset, b.steps);
    EXPECT_TRUE(SameBits(HeapOfBoxes(24, 0.0f, 300), first));
  }
}
