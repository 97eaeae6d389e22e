#include "scene/SceneBuilder.h"

#include <array>
#include <vector>

#include "core/JsonArray.h"
#include "daily/CalendarState.h"
#include "engine/AudioSource.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "gameflow/BoosterManager.h"
#include "gameflow/GameManager.h"
#include "levels/DataGameContainer.h"
#include "playfield/BlockCatalogueLoader.h"
#include "playfield/BlockGroup.h"
#include "playfield/BoardContainer.h"
#include "playfield/PieceCatalogue.h"
#include "presentation/AssetManager.h"
#include "presentation/EffectManager.h"
#include "presentation/SoundManager.h"
#include "scene/BoardBuilder.h"
#include "scene/EffectTemplates.h"
#include "scene/GameStarter.h"
#include "scene/HudBuilder.h"
#include "scene/PieceCatalogueLoader.h"
#include "scene/ScreenBuilder.h"
#include "scene/SoundListEntry.h"
#include "scene/TrayBuilder.h"
#include "tutorial/TutorialManager.h"
#include "ui/ScreenIds.h"
#include "ui/ScreenManager.h"

namespace quadrille {
namespace {

// The view: 10 world units above and below the centre (a board cell is about one unit), so a
// 9:16 screen shows 11.25 × 20 units and the 10 × 10 board fills most of its width.
constexpr float kCameraHalfHeight = 10.0f;
const Color kSky = Color::FromHex(0x1B2456);
constexpr float kMusicVolume = 0.45f;
constexpr const char* kSoundListPath = "Scene/SoundList";

bool BuildSound(std::string* error) {
  GameObject& object = GameObject::Create("SoundManager");
  SoundManager& sound = object.AddComponent<SoundManager>();
  sound.musicSource = &object.AddComponent<AudioSource>();
  sound.soundSource = &object.AddComponent<AudioSource>();
  sound.musicSource->clip = Engine::Current().resources().GetMusic();
  sound.musicSource->loop = true;
  sound.musicSource->volume = kMusicVolume;
  sound.musicSource->playOnAwake = true;

  const auto text = Resources::LoadText(kSoundListPath);
  std::vector<SoundListEntry> entries;
  std::string why;
  if (!text || !JsonArray::TryFromJson(*text, entries, &why) || entries.empty()) {
    *error = std::string("resources/") + kSoundListPath +
             ".json: " + (text ? "not a list of {\"id\",\"clip\"} entries: " + why : "missing");
    return false;
  }
  for (const SoundListEntry& entry : entries) {
    const AudioClip* clip = Resources::GetClip(entry.clip);
    if (entry.id.empty() || clip == nullptr) {
      *error = std::string("resources/") + kSoundListPath + ".json: entry \"" + entry.id +
               "\" names no generated clip \"" + entry.clip + "\"";
      return false;
    }
    sound.soundClipInfors.push_back({entry.id, clip});
  }
  return true;
}

void BuildCamera() {
  GameObject& object = GameObject::Create("Main Camera");
  object.tag = "MainCamera";
  object.transform().SetLocalPosition({0, 0, -10});
  Camera& camera = object.AddComponent<Camera>();
  camera.orthographicSize = kCameraHalfHeight;
  camera.backgroundColor = kSky;
}

}  // namespace

bool SceneBuilder::Build(Engine& engine, const SceneOptions& options, std::string* error) {
  Engine::ConstructionScope scene(engine);

  // The game manager comes first: its creation steps run before anything else wakes.
  GameManager& game = GameObject::Create("GameManager").AddComponent<GameManager>();
  GameObject::Create("DataGameContainer").AddComponent<DataGameContainer>();
  // The calendar keeps the record's calendar window, so it is linked before the record loads.
  game.SetDailyCalendar(&GameObject::Create("CalendarState").AddComponent<CalendarState>());
  BlockGroup& blocks = GameObject::Create("BlockGroup").AddComponent<BlockGroup>();
  game.blockGroup = &blocks;
  if (!BlockCatalogueLoader::Load(blocks, error)) return false;

  if (!BuildSound(error)) return false;
  BuildCamera();

  GameObject& assetObject = GameObject::Create("AssetManager");
  AssetManager& assets = assetObject.AddComponent<AssetManager>();
  PieceCatalogue& pieces = assetObject.AddComponent<PieceCatalogue>();
  GameObject& piecesContainer = GameObject::Create("Pieces", &assetObject.transform());
  piecesContainer.SetActive(false);  // the catalogue pieces are templates, never shown
  pieces.piecesContainer = &piecesContainer.transform();
  if (!PieceCatalogueLoader::Load(piecesContainer.transform(), error)) return false;
  EffectTemplates::Install(assets);
  GameObject::Create("EffectManager").AddComponent<EffectManager>();

  game.boardPlaying.resize(3);
  for (BoardType type : {BoardType::Classic_8x8, BoardType::Classic_10x10, BoardType::Hexa}) {
    BoardContainer& board = BoardBuilder::Build(type);
    board.gameObject().SetActive(false);
    game.boardPlaying[static_cast<size_t>(type)] = &board;
  }
  // The boosters hear of a new game before the tray does: they are made first.
  GameObject::Create("BoosterManager").AddComponent<BoosterManager>();
  TrayBuilder::BuildPieceManager();
  TrayBuilder::BuildPlayingManager(game.boardPlaying[0], game.boardPlaying[1]);
  GameObject::Create("TutorialManager").AddComponent<TutorialManager>();

  HudBuilder::BuildBackground();
  HudBuilder::BuildHud(game);
  // The menu's Play starts the next numbered level. The game opens on the challenge (the game
  // starter below), and the menu is where going home leads.
  ScreenBuilder::BuildScreens([&game] {
    game.SetGameMode(GameMode::LEVEL);
    game.PlayGameLastLevel();
    if (ScreenManager* screens = ScreenManager::Instance()) screens->Show(ScreenIds::GAME);
  });
  ScreenBuilder::BuildPopups();
  ScreenBuilder::BuildAdvertising(options.ads != "none");

  GameObject::Create("GameStarter").AddComponent<GameStarter>().start =
      options.start.empty() ? std::string("challenge") : options.start;
  return true;
}

}  // namespace quadrille
