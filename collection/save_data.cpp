#include "collection/save_data.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <limits>
#include <set>
#include <string_view>

#include "collection/collection_mode.h"
#include "collection/drink_being_made.h"
#include "core/game_random.h"
#include "core/object_pooling.h"
#include "core/prefab_manager.h"
#include "platform/core/crash_point.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/resources.h"
#include "platform/liquid/metaball_liquid.h"
#include "platform/log/log.h"
#include "platform/render/camera.h"
#include "platform/render/png_codec.h"
#include "platform/render/render_system.h"
#include "platform/tween/tween.h"
#include "shell/audio_manager.h"

namespace Scrips::V2 {

namespace {

constexpr const char* kCupIndexKey = "cupIndex";
constexpr const char* kAvatarIndexKey = "avatarIndex";
constexpr std::string_view kRecordPrefix = "InfoCupData_";
constexpr std::string_view kAvatarPrefix = "AvatarCupData_";
constexpr std::string_view kPicturePrefix = "avatar_", kPictureSuffix = ".png";
// A stored count or picture number at or past this is damage, not play (a
// cup takes a minute to make), and numbers never go past it.
constexpr int kMaxNumber = 1'000'000;
constexpr float kColourEpsilon = 9.99999944e-11f;
constexpr float kReleaseSpread = 0.2f;
constexpr float kDropPause = 0.5f;
constexpr float kDrinkAgainDelay = 1.5f;

platform::KeyValueStore& Store() { return platform::Engine::Current().Store(); }

std::string RecordKey(int n) { return std::string(kRecordPrefix) + std::to_string(n); }
std::string AvatarKey(int n) { return std::string(kAvatarPrefix) + std::to_string(n); }
std::string AvatarName(int n) { return std::string(kPicturePrefix) + std::to_string(n) + std::string(kPictureSuffix); }

// The number in `text` when it is nothing but decimal digits below kMaxNumber.
std::optional<int> PlainNumber(std::string_view text) {
  int n = 0;
  if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), n);
  if (error != std::errc() || end != text.data() + text.size() || n >= kMaxNumber) return std::nullopt;
  return n;
}

// The number of a picture name "avatar_N.png".
std::optional<int> PictureNumber(std::string_view name) {
  if (!name.starts_with(kPicturePrefix) || !name.ends_with(kPictureSuffix)) return std::nullopt;
  name.remove_prefix(kPicturePrefix.size());
  name.remove_suffix(kPictureSuffix.size());
  return PlainNumber(name);
}

// A count or number the game stored: an int from 0 below kMaxNumber. Text, a
// float, a negative or an absurd number is damage (wrong types read as -1).
std::optional<int> StoredNumber(const char* key) {
  const int value = Store().GetInt(key, -1);
  if (value < 0 || value >= kMaxNumber) return std::nullopt;
  return value;
}

// 1 + the highest n of a stored record "InfoCupData_n"; 0 without any.
int RecordsFound() {
  int highest = -1;
  for (const platform::StoreEntry& entry : Store().Entries())
    if (std::string_view key = entry.key; key.starts_with(kRecordPrefix))
      if (const std::optional<int> n = PlainNumber(key.substr(kRecordPrefix.size()))) highest = std::max(highest, *n);
  return highest + 1;
}

// How many cups are saved; none before the first one. The count is trusted
// when it is a count; when it is missing while records exist, or damaged, it
// is taken from the records themselves (their highest number + 1), so no
// saved record is hidden or written over. A negative or damaged count with
// no record at all is 0. Reading never writes the store.
std::optional<int> SavedCups() {
  const bool stored = Store().HasKey(kCupIndexKey);
  if (stored)
    if (const std::optional<int> count = StoredNumber(kCupIndexKey)) return count;
  const int found = RecordsFound();
  if (!stored && found == 0) return std::nullopt;
  platform::Log::Warn("cup record: the stored cup count is ", stored ? "not a count" : "missing", "; ", found,
                      found == 1 ? " record" : " records", " found, counting from there");
  return found;
}

// The picture name a record keeps in its own JSON (empty when none).
std::string PictureNameInRecord(int n) {
  InfoCup cup;
  const std::string text = Store().GetString(RecordKey(n));
  return !text.empty() && InfoCupFromJson(text, cup) ? cup.avatar : std::string();
}

// The number of the next picture. The stored last number is trusted when it
// is one and the name after it is free; otherwise (damaged, missing while cups
// are saved, or the name taken by a file) the next picture goes past every
// picture a record names or the folder holds, so no saved picture is ever
// written over. None (logged) when even that name is taken.
std::optional<int> NextPictureNumber(const platform::DataFolder& files) {
  std::optional<int> next;
  if (!Store().HasKey(kAvatarIndexKey)) {
    if (!SavedCups()) next = 0;  // a new game
  } else if (const std::optional<int> last = StoredNumber(kAvatarIndexKey); last && *last + 1 < kMaxNumber) {
    next = *last + 1;
  }
  if (next && !files.Exists(AvatarName(*next))) return next;
  int highest = -1;
  for (const platform::StoreEntry& entry : Store().Entries()) {
    if (!std::string_view(entry.key).starts_with(kAvatarPrefix)) continue;
    if (const std::string* name = std::get_if<std::string>(&entry.value))
      if (const std::optional<int> n = PictureNumber(*name)) highest = std::max(highest, *n);
  }
  for (const platform::FileInfo& file : files.List())
    if (const std::optional<int> n = PictureNumber(file.name)) highest = std::max(highest, *n);
  const int after = highest + 1;
  if (after >= kMaxNumber || files.Exists(AvatarName(after))) {
    platform::Log::Error("cup record: no free picture number; this cup is saved without a picture");
    return std::nullopt;
  }
  platform::Log::Warn("cup record: the stored picture number ",
                      next ? "names a picture that exists" : "is missing or not a number", "; numbering from ", after);
  return after;
}

// Every picture name the saved records use: the stored name of each and the
// name in its own text, so a picture either of them names is kept.
std::set<std::string> NamedPictures() {
  std::set<std::string> names;
  const int saved = SavedCups().value_or(0);
  for (int k = 0; k < saved; ++k) {
    for (std::string name : {Store().GetString(AvatarKey(k)), PictureNameInRecord(k)})
      if (!name.empty()) names.insert(std::move(name));
  }
  return names;
}

// The picture number goes back to the last one a saved record names, so the
// numbers stay dense once unnamed pictures are gone. Only a stored number
// past it is rewound; a damaged one is left to the next picture to log.
void RewindPictureNumber(const std::set<std::string>& named) {
  const std::optional<int> last = StoredNumber(kAvatarIndexKey);
  if (!last) return;
  int highest = -1;
  for (const std::string& name : named)
    if (const std::optional<int> n = PictureNumber(name)) highest = std::max(highest, *n);
  if (highest >= *last) return;
  if (highest >= 0)
    Store().SetInt(kAvatarIndexKey, highest);
  else if (!SavedCups())
    Store().DeleteKey(kAvatarIndexKey);  // a new game again: the next picture is number 0
}

// Removes a picture no saved record names; true when it is gone.
bool RemoveUnnamedPicture(platform::DataFolder& files, const std::string& name) {
  if (!files.Exists(name)) return true;
  if (!files.Remove(name)) {
    platform::Log::Warn("cup record: cannot remove ", name, ", which no saved cup names");
    return false;
  }
  platform::Log::Info("cup record: removed ", name, ", which no saved cup names");
  return true;
}

bool SameColour(platform::Color a, platform::Color b) {
  const float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b, da = a.a - b.a;
  return dr * dr + dg * dg + db * db + da * da < kColourEpsilon;
}

// The last segment of a template path ("Topping/Pearl_1" -> "Pearl_1").
std::string NameOfPath(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

void SaveData::Awake() {
  if (!ClaimInstance()) return;
  // The one keeper of the run starts by clearing what earlier runs left.
  RemoveUnnamedPictures();
}

void SaveData::RemoveUnnamedPictures() {
  platform::DataFolder& files = platform::Engine::Current().Files();
  const std::set<std::string> named = NamedPictures();
  for (const platform::FileInfo& file : files.List())
    if (PictureNumber(file.name) && !named.count(file.name) && file.name != infoCup.avatar)
      RemoveUnnamedPicture(files, file.name);
  RewindPictureNumber(named);
}

void SaveData::ForgetUnsavedPicture(const std::string& name) {
  const std::set<std::string> named = NamedPictures();
  if (named.count(name)) return;  // the drink was saved: its picture stays
  // A picture still being written is removed when its write is done.
  RemoveUnnamedPicture(platform::Engine::Current().Files(), name);
  RewindPictureNumber(named);
}

void SaveData::SaveNameCup(const std::string& name) { infoCup.nameCup = name; }

void SaveData::SaveWaterColors(platform::Color color) { infoCup.listWaterColors.push_back(color); }

void SaveData::SaveDropUsed(int n) {
  const int64_t capped = std::min<int64_t>(n, kMaxDropsPerPour);
  const int64_t magnitude = capped < 0 ? -capped : capped;
  infoCup.listDropUsed.push_back(
      static_cast<int32_t>(std::min<int64_t>(magnitude, std::numeric_limits<int32_t>::max())));
}

void SaveData::SaveTopping(const std::string& path) { infoCup.listToppings.push_back(path); }

void SaveData::SaveToppingLoadData(const std::string& name) { infoCup.listToppings.push_back(name); }

void SaveData::SaveStickerLoadData(const std::string& name) { infoCup.listStickers.push_back(name); }

void SaveData::SaveSticker() {
  if (DrinkBeingMade* drink = DrinkBeingMade::Live())
    for (std::string& name : drink->StickerNames()) infoCup.listStickers.push_back(std::move(name));
}

void SaveData::RecalculateAmountWater() {
  auto& colours = infoCup.listWaterColors;
  auto& drops = infoCup.listDropUsed;
  // Each entry absorbs at most its next neighbour: three equal colours in a
  // row become two entries.
  for (size_t i = 0; i < colours.size(); ++i) {
    if (i + 1 >= colours.size() || !SameColour(colours[i], colours[i + 1])) continue;
    colours.erase(colours.begin() + static_cast<std::ptrdiff_t>(i) + 1);
    if (i + 1 < drops.size()) {
      drops[i] = std::min(drops[i] + drops[i + 1], kMaxDropsPerPour);
      drops.erase(drops.begin() + static_cast<std::ptrdiff_t>(i) + 1);
    }
  }
  int sum = 0;
  for (size_t i = 0; i < drops.size(); ++i) {
    sum += drops[i];
    if (sum <= kMaxDropsPerCup) continue;
    drops[i] -= sum - kMaxDropsPerCup;
    // A pour that found the cup already full keeps nothing: no entry of no drops.
    const size_t kept = drops[i] > 0 ? i + 1 : i;
    drops.resize(kept);
    if (colours.size() > kept) colours.resize(kept);
    break;
  }
}

void SaveData::SaveAvatar() {
  const std::optional<int> number = NextPictureNumber(platform::Engine::Current().Files());
  if (!number) {
    infoCup.avatar.clear();
    return;
  }
  avatarIndex = *number;
  Store().SetInt(kAvatarIndexKey, avatarIndex);
  const std::string name = AvatarName(avatarIndex);
  infoCup.avatar = name;
  // The numbers and the name are settled now; the picture is drawn now and
  // read back next frame, so this frame does not wait for the driver.
  platform::Handle<SaveData> self(this);
  CapturePictureLater([self, name](platform::Image picture) {
    if (SaveData* keeper = self.Get()) keeper->avatar = picture;
    WritePicture(name, std::move(picture), self);
  });
}

bool SaveData::PreparePicture(platform::Camera*& camera, platform::RenderSystem*& renderer) const {
  camera = platform::Camera::Main();
  renderer = platform::RenderSystem::Current();
  if (!camera || !renderer || !renderer->CanDraw() || textureWidth <= 0 || textureHeight <= 0) {
    platform::Log::Warn("cup record: no picture taken (nothing can draw)");
    return false;
  }
  // The liquid's field is drawn by its own camera as part of each drawn
  // frame; when frames are not drawn (headless runs) it is drawn here.
  if (!renderer->DrawsEveryFrame())
    platform::Engine::Current().ForEachRoot([](platform::GameObject& root) {
      for (platform::MetaballLiquid* liquid : root.GetComponentsInChildren<platform::MetaballLiquid>())
        liquid->RenderField();
    });
  return true;
}

void SaveData::CapturePictureLater(std::function<void(platform::Image)> done) {
  platform::Camera* camera = nullptr;
  platform::RenderSystem* renderer = nullptr;
  if (!PreparePicture(camera, renderer)) {
    done({});
    return;
  }
  camera->CullingMask(layersToRender);
  // Read back as it is stored in the target: dropping the alpha is left to
  // the encoder on the worker, off the frame.
  renderer->CaptureCameraLater(*camera, textureWidth, textureHeight, 4, std::move(done));
  camera->CullingMask(layerDefault);
}

platform::Image SaveData::GetRTPixels() {
  platform::Camera* camera = nullptr;
  platform::RenderSystem* renderer = nullptr;
  if (!PreparePicture(camera, renderer)) return {};
  camera->CullingMask(layersToRender);
  platform::Image picture = renderer->CaptureCamera(*camera, textureWidth, textureHeight, 3);
  camera->CullingMask(layerDefault);
  return picture;
}

void SaveData::SaveTexture2DToFile(const platform::Image& picture) {
  const std::string name = AvatarName(avatarIndex);
  infoCup.avatar = name;
  WritePicture(name, picture, platform::Handle<SaveData>(this));
}

void SaveData::WritePicture(const std::string& name, platform::Image picture, platform::Handle<SaveData> keeper) {
  platform::DataFolder& files = platform::Engine::Current().Files();
  if (!picture.Valid()) {
    platform::Log::Warn("cup record: ", name, " has no picture to write");
    if (files.Exists(name)) files.Remove(name);  // a stale file must not pass for this drink
    return;
  }
  // Encoding takes tens of milliseconds, so it runs on the folder's worker;
  // the new file replaces any old one in a single rename, so a crash leaves
  // either the old picture or the whole new one.
  files.WriteAsync(
      name,
      [picture = std::move(picture)] {
        // The file is RGB whatever the picture's channels: the target's alpha
        // is whatever the blending left, not the cup's outline.
        return platform::EncodePng(picture, platform::PngAlpha::Drop);
      },
      [name, keeper](bool ok) {
        if (!ok) {
          platform::Log::Error("cup record: cannot write ", name);
          return;
        }
        // The drink may have been left unsaved while its picture was written.
        const SaveData* live = keeper.Get();
        if ((!live || live->infoCup.avatar != name) && !NamedPictures().count(name))
          RemoveUnnamedPicture(platform::Engine::Current().Files(), name);
      });
}

void SaveData::SaveToppingsInGame(bool isSave) {
  DrinkBeingMade* drink = DrinkBeingMade::Live();
  platform::GameObject* holder = drink ? drink->TransToppingDrop() : nullptr;
  // Pieces already pooled (after a Remove or a change of cup) are not in the
  // cup any more; queuing them again would hand one piece out twice.
  std::vector<platform::GameObject*> pieces;
  if (holder)
    for (size_t i = 0; i < holder->ChildCount(); ++i)
      if (platform::GameObject* child = holder->Child(i); child->ActiveSelf()) pieces.push_back(child);
  if (pieces.empty()) {
    platform::Log::Warn("No toppings found in the transform.");
    return;
  }
  ObjectPooling& pool = ObjectPooling::Instance();
  for (platform::GameObject* piece : pieces) {
    pool.ReturnGameObject(piece);
    if (!isSave) {
      pool.ClearObject(piece);
      continue;
    }
    // The piece's template: the recorded path whose name the piece carries.
    const auto it = std::find_if(infoCup.listToppings.begin(), infoCup.listToppings.end(),
                                 [&](const std::string& path) { return NameOfPath(path) == piece->Name(); });
    platform::Template* source =
        it != infoCup.listToppings.end() ? PrefabManager::Instance().SpawnCollection(*it) : nullptr;
    if (source)
      listToppings.push_back(source);
    else
      platform::Log::Warn("cup record: topping '", piece->Name(), "' has no recorded template; not kept");
  }
}

void SaveData::SaveInfoCup() {
  // Such a record could never be replayed: it would list as a cup that pours
  // nothing, or into no glass.
  if (infoCup.nameCup.empty() || infoCup.listDropUsed.empty()) {
    platform::Log::Warn("cup record: a drink with ", infoCup.nameCup.empty() ? "no cup" : "no pours", " is not saved");
    return;
  }
  cupIndex = SavedCups().value_or(0);
  if (cupIndex + 1 >= kMaxNumber) {
    platform::Log::Error("cup record: ", cupIndex, " cups saved already; this one is not");
    return;
  }
  // A count that had to be read from the records is put right first, so a
  // crash after the record below still leaves the count before it.
  if (Store().GetInt(kCupIndexKey, -1) != cupIndex) Store().SetInt(kCupIndexKey, cupIndex);
  Store().SetString(RecordKey(cupIndex), ToJson(infoCup));
  platform::CrashPoint("record.avatar");
  Store().SetString(AvatarKey(cupIndex), infoCup.avatar);
  // The count is what makes the record part of the collection: a crash
  // before it leaves a record that the next cup writes over.
  platform::CrashPoint("record.counter");
  cupIndex += 1;
  Store().SetInt(kCupIndexKey, cupIndex);
}

void SaveData::ClearData() {
  const std::string picture = std::move(infoCup.avatar);
  listToppings.clear();
  infoCup = InfoCup{};
  // A drink left before its glass was empty has a picture and no record.
  if (!picture.empty()) ForgetUnsavedPicture(picture);
}

platform::Color SaveData::GetWaterColors(int i) const {
  if (i < 0 || static_cast<size_t>(i) >= infoCup.listWaterColors.size()) {
    platform::Log::Warn("cup record: no colour for pour ", i);
    return platform::Color::White();
  }
  return infoCup.listWaterColors[static_cast<size_t>(i)];
}

int SaveData::GetDropUsed(int i) const {
  if (i < 0 || static_cast<size_t>(i) >= infoCup.listDropUsed.size()) {
    platform::Log::Warn("cup record: no drop count for pour ", i);
    return 0;
  }
  return infoCup.listDropUsed[static_cast<size_t>(i)];
}

void SaveData::GetToppings(platform::GameObject* transSpawn) {
  // The pieces of the last refill are still in the glass: they go back to
  // the pool and come down again, so every refill holds the one set.
  DrinkBeingMade* drink = DrinkBeingMade::Live();
  if (drink) ReturnToppingsToPool(drink->TransToppingDrop());
  if (CollectionMode::Instance().IsCollection() && listToppings.empty()) {
    for (const std::string& entry : infoCup.listToppings) {
      if (platform::Template* source = PrefabManager::Instance().SpawnCollection(entry)) listToppings.push_back(source);
    }
  }
  // The re-drop belongs to the drink-making scene; a detached keeper cannot
  // run routines of its own.
  platform::Component* runner = drink ? &drink->ScreenComponent() : this;
  runner->StartRoutine(
      DelaySpawnTopping(platform::Handle<SaveData>(this), platform::Handle<platform::GameObject>(transSpawn)));
}

platform::Routine SaveData::DelaySpawnTopping(platform::Handle<SaveData> self,
                                              platform::Handle<platform::GameObject> trans) {
  const std::vector<platform::Template*> pieces = self ? self->listToppings : std::vector<platform::Template*>{};
  for (platform::Template* source : pieces) {
    platform::GameObject* spawn = trans.Get();
    const platform::Vec3 p = spawn ? spawn->GetTransform().Position() : platform::Vec3{};
    const float x = GameRandom::Range(p.x - kReleaseSpread, p.x + kReleaseSpread);
    if (platform::GameObject* piece = ObjectPooling::Instance().GetObject(source)) {
      piece->GetTransform().Position({x, p.y, 0});
      DrinkBeingMade* drink = DrinkBeingMade::Live();
      platform::GameObject* holder = drink ? drink->TransToppingDrop() : nullptr;
      if (AudioManager* audio = AudioManager::Instance()) audio->PlayToppingSound();
      if (holder)
        piece->SetParent(holder, true);
      else
        platform::Log::Error("continues even without TransToppingSpawn");
    }
    co_await platform::WaitSeconds{kDropPause};
  }
  DrinkBeingMade* drink = DrinkBeingMade::Live();
  if (!drink) co_return;
  // Only the drink screen that poured the glass back may drink it: a player
  // who left meanwhile and began a new drink must not find it drinkable (and
  // saved half made) when the delay runs out. The screen is alive while its
  // component is.
  platform::Handle<platform::Component> pourer(&drink->ScreenComponent());
  platform::tween::DelayedCall(kDrinkAgainDelay, [pourer, drink] {
    if (pourer.Get()) drink->IsPour(true);
  });
  drink->ToppingsDown();
}

std::optional<SaveData::InfoCup> SaveData::LoadInfoCups(int index) {
  if (!SavedCups()) return std::nullopt;
  // A value of another type reads as this, which no record text can be.
  static const std::string kNotText("\0not text", 9);
  std::string text = Store().GetString(RecordKey(index), kNotText);
  if (text == kNotText) {
    if (Store().HasKey(RecordKey(index)))
      platform::Log::Warn("cup record: record ", index, " is not text; read as an empty one");
    text.clear();
  }
  InfoCup cup;
  if (text.empty()) return cup;
  if (!FromJson(text, cup)) {
    platform::Log::Warn("cup record: record ", index, " is not a cup record; read as an empty one");
    return InfoCup{};
  }
  return cup;
}

std::optional<std::vector<std::string>> SaveData::LoadAvatarInfoCups() {
  const std::optional<int> saved = SavedCups();
  if (!saved) return std::nullopt;
  cupIndex = *saved;
  platform::Log::Info("cup record: ", cupIndex, " cups saved");
  std::vector<std::string> names;
  names.reserve(static_cast<size_t>(cupIndex));
  for (int k = 0; k < cupIndex; ++k) {
    std::string name = Store().GetString(AvatarKey(k));
    if (name.empty() && !(name = PictureNameInRecord(k)).empty())
      platform::Log::Warn("cup record: record ", k, " has no stored picture name; using '", name, "' from the record");
    names.push_back(std::move(name));
  }
  return names;
}

std::string SaveData::ToJson(const InfoCup& cup) { return InfoCupToJson(cup); }

bool SaveData::FromJson(const std::string& text, InfoCup& out) { return InfoCupFromJson(text, out); }

}  // namespace Scrips::V2
