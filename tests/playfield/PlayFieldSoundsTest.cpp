// The play field's sounds, by the names the sound list gives them: a piece picked up, a piece
// that lands, a piece dropped where it does not fit, and the lines it completes.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "engine/AudioClip.h"
#include "engine/AudioSource.h"
#include "playfield/TrayTestScene.h"
#include "presentation/SoundManager.h"
#include "support/FakeAudioBackend.h"

namespace quadrille::testing {
namespace {

constexpr BoardType kSoundsBoard = BoardType::Classic_10x10;

class PlayFieldSoundsTest : public ::testing::Test {
 protected:
  FakeAudioBackend audio;
  TrayTestScene scene{1, &audio};
  std::deque<AudioClip> clips;

  void SetUp() override {
    Engine::ConstructionScope build(scene.engine());
    GameObject& object = GameObject::Create("SoundManager");
    SoundManager& sounds = object.AddComponent<SoundManager>();
    sounds.soundSource = &object.AddComponent<AudioSource>();
    for (const char* name : {"block_selected", "block_place", "block_miss", "destroy_square"}) {
      clips.push_back(AudioClip{name, std::string("/sounds/") + name + ".ogg"});
      sounds.soundClipInfors.push_back({name, &clips.back()});
    }
  }

  // The names played so far, in order.
  std::vector<std::string> Played() const {
    std::vector<std::string> names;
    for (const auto& call : audio.calls) {
      if (call.op != FakeAudioBackend::Op::OneShot) continue;
      for (const AudioClip& clip : clips) {
        if (audio.IdOf(clip.file) == call.clip) names.push_back(clip.name);
      }
    }
    return names;
  }
};

TEST_F(PlayFieldSoundsTest, PickUpMissPlaceAndLineClear) {
  const int single = scene.PieceIdWithBlocks(1);
  scene.StartChallenge({{{single, 0}, {single, 0}, {single, 0}}});
  // Row 0 is full but for its last cell.
  for (int y = 0; y < 9; ++y)
    scene.Fill(kSoundsBoard, 0, y);
  Piece& piece = *scene.tray->GetPiecesInGame()[0];
  const Vector3 grab = piece.GetBlockObjs()[0]->transform().position();
  const Vector3 lift = Vector3(0.0f, 3.0f, 0.0f);

  // Picked up and dropped beside the board: back to the tray.
  scene.Press(grab);
  scene.StepFrames(5);
  const Vector3 beside = Vector3(-20.0f, 0.0f, 0.0f);
  scene.Drag(grab, beside, 6);
  scene.Release(beside);
  scene.StepSeconds(0.5f);
  EXPECT_EQ(Played(), (std::vector<std::string>{"block_selected", "block_miss"}));

  // Picked up again and dropped on the last cell of row 0: it lands and the row goes.
  audio.calls.clear();
  scene.Press(grab);
  scene.StepFrames(5);
  const Vector3 target = scene.Cell(kSoundsBoard, 0, 9).transform().position() - lift;
  scene.Drag(grab, target, 12);
  scene.Release(target);
  ASSERT_TRUE(scene.RunUntil([&] { return scene.Cell(kSoundsBoard, 0, 0).CanDestroy(); }, 300))
      << "row 0 is destroyed";
  scene.StepSeconds(0.5f);
  EXPECT_EQ(Played(),
            (std::vector<std::string>{"block_selected", "block_place", "destroy_square"}));
}

}  // namespace
}  // namespace quadrille::testing
