/*
 * Assembles the whole scene in one pass: managers and data first, then boards, boosters and tray,
 * then the user interface, and last the layout and the starter that need all of these. Objects are
 * linked by plain pointers in public fields, so each step can use only what earlier steps made.
 * Broken or absent scene data stops the build with a message in error. Moving a step can therefore
 * leave a link null or change which component hears an event first.
 */
#include "scene/SceneBuilder.h"

#include <array>
#include <vector>

#include "core/JsonArray.h"
#include "daily/CalendarState.h"
#include "engine/AudioSource.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/JsonRecord.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "gameflow/BoosterManager.h"
#include "gameflow/GameManager.h"
#include "gameflow/GamePause.h"
#include "levels/DataGameContainer.h"
#include "playfield/BlockCatalogueLoader.h"
#include "playfield/BlockGroup.h"
#include "playfield/BoardContainer.h"
#include "playfield/PieceCatalogue.h"
#include "playfield/PieceManager.h"
#include "playfield/PlayingManager.h"
#include "presentation/AssetManager.h"
#include "presentation/CameraSize.h"
#include "presentation/DeviceScreenChanged.h"
#include "presentation/EffectManager.h"
#include "presentation/EffectObj.h"
#include "presentation/SoundManager.h"
#include "scene/BoardBuilder.h"
#include "scene/BoosterBuilder.h"
#include "scene/CalendarBuilder.h"
#include "scene/EffectTemplates.h"
#include "scene/GameStarter.h"
#include "scene/HudBuilder.h"
#include "scene/LanguageMenuLoader.h"
#include "scene/PieceCatalogueLoader.h"
#include "scene/PlayFieldLayout.h"
#include "scene/ScreenBuilder.h"
#include "scene/ScreenFitHost.h"
#include "scene/SoundListEntry.h"
#include "scene/TrayBuilder.h"
#include "scene/TutorialBuilder.h"
#include "tutorial/TutorialManager.h"
#include "ui/PopupManager.h"
#include "ui/ScreenIds.h"
#include "ui/ScreenManager.h"

namespace quadrille {
namespace {

// The view before the first fit: 10 world units above and below the centre (a board cell is
// about one unit). CameraSize sets it for the screen's shape from its scene data.
constexpr float kCameraHalfHeight = 10.0f;
// Paths are given without the resources/ folder and the .json ending; the error messages add both.
constexpr const char* kCameraSizePath = "Scene/CameraSize";
const Color kSky = Color::FromHex(0x1B2456);
constexpr float kMusicVolume = 0.45f;
constexpr const char* kSoundListPath = "Scene/SoundList";

bool BuildSound(std::string* error) {
  GameObject& object = GameObject::Create("SoundManager");
  SoundManager& sound = object.AddComponent<SoundManager>();
  // Music and effects have separate sources, so the loop and the lower volume set below apply to
  // the music alone.
  sound.musicSource = &object.AddComponent<AudioSource>();
  sound.soundSource = &object.AddComponent<AudioSource>();
  sound.musicSource->clip = Engine::Current().resources().GetMusic();
  sound.musicSource->loop = true;
  sound.musicSource->volume = kMusicVolume;
  sound.musicSource->playOnAwake = true;

  const auto text = Resources::LoadText(kSoundListPath);
  std::vector<SoundListEntry> entries;
  std::string why;
  // The order of the tests matters: the text is parsed only when it was found. A list that parses
  // but is empty is refused as well.
  if (!text || !JsonArray::TryFromJson(*text, entries, &why) || entries.empty()) {
    *error = std::string("resources/") + kSoundListPath +
             ".json: " + (text ? "not a list of {\"id\",\"clip\"} entries: " + why : "missing");
    return false;
  }
  // One entry with an empty id or an unknown clip fails the whole build, so a typing slip in the
  // list shows at start-up and not as a silent effect later.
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

// Makes the camera, fills its fitter from scene data and creates the host that tells the fitter
// about the game. The game manager must already exist, because the host keeps a pointer to it.
bool BuildCamera(GameManager& game, std::string* error) {
  GameObject& object = GameObject::Create("Main Camera");
  object.tag = "MainCamera";
  object.transform().SetLocalPosition({0, 0, -10});
  Camera& camera = object.AddComponent<Camera>();
  camera.orthographicSize = kCameraHalfHeight;
  camera.backgroundColor = kSky;
  CameraSize& fit = object.AddComponent<CameraSize>();
  fit.cameraObj = &camera;
  const auto text = Resources::LoadText(kCameraSizePath);
  std::string why;
  // The record is read straight into the component, so the fitter's settings come from the data
  // file, while its camera link is set in code just above.
  if (!text || !JsonRecord::FromJson(*text, fit, &why)) {
    *error = std::string("resources/") + kCameraSizePath +
             ".json: " + (text ? "not a record of size factors and offsets: " + why : "missing");
    return false;
  }
  GameObject::Create("ScreenFitHost").AddComponent<ScreenFitHost>().game = &game;
  return true;
}

}  // namespace

// The caller must pass a valid error pointer, since the failing steps write their message through
// it. The order of the steps below is part of the design and the notes beside them give the
// reasons.
bool SceneBuilder::Build(Engine& engine, const SceneOptions& options, std::string* error) {
  // One scope covers the whole build. The builders that open their own, such as those for screens
  // and popups, nest inside it.
  Engine::ConstructionScope scene(engine);

  // The game manager comes first: its creation steps run before anything else wakes.
  GameManager& game = GameObject::Create("GameManager").AddComponent<GameManager>();
  game.gameObject().AddComponent<GamePause>();
  // The screen watcher next: it exists before anything that listens to it starts, and it looks
  // at the screen before the play field reads the pointer in the same frame.
  GameObject::Create("DeviceScreenChanged").AddComponent<DeviceScreenChanged>();
  GameObject::Create("DataGameContainer").AddComponent<DataGameContainer>();
  // The calendar keeps the record's calendar window, so it is linked before the record loads.
  game.SetDailyCalendar(&GameObject::Create("CalendarState").AddComponent<CalendarState>());
  CalendarBuilder::SetRewards(game);
  BlockGroup& blocks = GameObject::Create("BlockGroup").AddComponent<BlockGroup>();
  game.blockGroup = &blocks;
  // On failure the loader has been given error to fill, so Build passes the false on without
  // adding to it.
  if (!BlockCatalogueLoader::Load(blocks, error)) return false;

  if (!BuildSound(error)) return false;
  if (!BuildCamera(game, error)) return false;
  game.languages = LanguageMenuLoader::Load();

  GameObject& assetObject = GameObject::Create("AssetManager");
  AssetManager& assets = assetObject.AddComponent<AssetManager>();
  PieceCatalogue& pieces = assetObject.AddComponent<PieceCatalogue>();
  GameObject& piecesContainer = GameObject::Create("Pieces", &assetObject.transform());
  piecesContainer.SetActive(false);  // the catalogue pieces are templates, never shown
  pieces.piecesContainer = &piecesContainer.transform();
  // The container is already switched off here, so pieces loaded into it are inactive in the scene
  // from the moment they are made.
  if (!PieceCatalogueLoader::Load(piecesContainer.transform(), error)) return false;
  EffectTemplates::Install(assets);
  GameObject::Create("EffectManager").AddComponent<EffectManager>();

  // The enum value serves as the index, so the three board types must have the values 0 to 2; a
  // fourth type needs a larger list.
  game.boardPlaying.resize(3);
  for (BoardType type : {BoardType::Classic_8x8, BoardType::Classic_10x10, BoardType::Hexa}) {
    BoardContainer& board = BoardBuilder::Build(type);
    // Each board starts switched off, so none shows until a game turns on the one it plays.
    board.gameObject().SetActive(false);
    game.boardPlaying[static_cast<size_t>(type)] = &board;
  }
  // The boosters hear of a new game before the tray does: they are made first.
  BoosterManager& boosters = GameObject::Create("BoosterManager").AddComponent<BoosterManager>();
  PieceManager& tray = TrayBuilder::BuildPieceManager();
  // The playing manager takes two board pointers straight from the list, so this must come after
  // the loop that fills it.
  PlayingManager& playing =
      TrayBuilder::BuildPlayingManager(game.boardPlaying[0], game.boardPlaying[1]);
  TutorialManager& tutorial = GameObject::Create("TutorialManager").AddComponent<TutorialManager>();

  HudBuilder::BuildBackground();
  HudBuilder::BuildHud(game);
  const ScreenSet screenSet = ScreenBuilder::BuildScreens();
  // The booster buttons need the game screen's root, which is why they are made after the screens
  // although their manager was made much earlier.
  const std::vector<RectTransform*> boosterButtons =
      BoosterBuilder::Build(boosters, tray, *screenSet.gameRoot);
  PopupManager& popups = ScreenBuilder::BuildPopups();
  // The canvas is looked up by name, so renaming it where popups are built would leave the
  // tutorial without its presentation. The search must follow BuildPopups, which makes the canvas.
  if (GameObject* popupCanvas = engine.FindObject("Popup Canvas")) {
    TutorialBuilder::BuildPresentation(tutorial, popups, popupCanvas->transform());
  }
  TutorialBuilder::LoadSteps(tutorial, game.boardPlaying, tray);
  // Only the exact word "none" turns rewarded videos off; another value, such as "offline", gives
  // the reward breaks.
  ScreenBuilder::BuildAdvertising(options.ads != "none");

  // After the camera and the canvases, so on a screen change it lays out with their new fit.
  PlayFieldLayout& layout = GameObject::Create("PlayFieldLayout").AddComponent<PlayFieldLayout>();
  layout.game = &game;
  layout.boards = game.boardPlaying;
  layout.tray = &tray;
  layout.boosterButtons = boosterButtons;
  // Finds a layout mark by its object's name. The result is null both when no such object exists
  // and when it has no RectTransform, so a renamed mark is not reported.
  auto mark = [&engine](const char* name) {
    GameObject* object = engine.FindObject(name);
    return object != nullptr ? object->GetComponent<RectTransform>() : nullptr;
  };
  layout.headerBottom = mark("Header Bottom Mark");
  // The score text gets the header's lower edge as its ceiling, and keeps its default when the
  // mark was not found.
  if (RectTransform* ceiling = layout.headerBottom)
    playing.scoreTextCeiling = &ceiling->transform();
  layout.giftBarTop = mark("Gift Bar Top Mark");
  layout.outOfMoveNotice = playing.outOfMoveNotif;
  // This link and the two effect links below are optional: the layout keeps its default for a part
  // that was not built.
  if (tutorial.highLightPiecePlace != nullptr) {
    layout.tutorialHint = tutorial.highLightPiecePlace->GetComponent<RectTransform>();
    layout.tutorialHintSize = TutorialBuilder::kHintSize;
  }
  if (game.effWin != nullptr) layout.winEffect = &game.effWin->transform();
  if (game.levelCompleteAnimation != nullptr) {
    layout.levelCompleteBanner = game.levelCompleteAnimation->GetComponent<RectTransform>();
  }

  // Without a request the game opens on its menu.
  GameObject::Create("GameStarter").AddComponent<GameStarter>().start = options.start;
  // Reached only when the block catalogue, the sound list, the camera record and the piece
  // catalogue have loaded; those are the four steps that can fail the build.
  return true;
}

}  // namespace quadrille
