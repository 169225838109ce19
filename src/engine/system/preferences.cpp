/*
 * Holds the preferences in memory and writes them out in batches. A setter changes the map and
 * sets a save time; Update waits for that time to pass, then Save writes the whole map. Open comes
 * before other use, as it replaces the whole map, values set earlier included.
 */
#include "engine/system/preferences.h"

#include <optional>

#include "engine/core/log.h"
#include "engine/core/service.h"
#include "engine/core/time.h"
#include "engine/system/preference_file.h"

namespace Preferences {
namespace {

/// Real seconds for which changes gather, so that a row of coins costs one write.
constexpr double kSaveDelay = 0.5;

struct Store {
    PreferenceValues values;
    std::optional<PreferenceFile> file;
    std::optional<double> saveTime;  ///< Set while the file is behind the values.
    // Set by the first failed write and cleared by the next good one, so a run of failures is
    // logged once.
    bool failing = false;
};

Store& TheStore() {
    return Service<Store>();
}

void ScheduleSave() {
    TheStore().saveTime = Time::RealNow() + kSaveDelay;
}

template <class T>
T Get(const std::string& key, const T& absent) {
    const PreferenceValues& values = TheStore().values;
    const auto entry = values.find(key);
    const T* value = entry == values.end() ? nullptr : std::get_if<T>(&entry->second);
    return value ? *value : absent;
}

void Set(const std::string& key, const PreferenceValue& value) {
    Store& store = TheStore();
    const auto [entry, isNew] = store.values.try_emplace(key, value);
    // A new key already equals the value just inserted, so without `isNew` it would never be
    // saved.
    if (!isNew && entry->second == value) return;
    entry->second = value;
    // A save time already set stays, so steady changes cannot put off the write: changes at 10.0
    // and 10.3 both go out at 10.5.
    if (!store.saveTime) ScheduleSave();
}

}  // namespace

int GetInt(const std::string& key, int absent) {
    return Get(key, absent);
}

void SetInt(const std::string& key, int value) {
    Set(key, value);
}

std::string GetString(const std::string& key, const std::string& absent) {
    return Get(key, absent);
}

void SetString(const std::string& key, const std::string& value) {
    Set(key, value);
}

bool Has(const std::string& key) {
    return TheStore().values.contains(key);
}

void Save() {
    Store& store = TheStore();
    if (!store.file || !store.saveTime) return;
    try {
        store.file->Write(store.values);
        store.saveTime.reset();
        store.failing = false;
    } catch (const std::exception& failure) {
        if (!std::exchange(store.failing, true))
            Log::Error("Cannot save the preferences: {}", failure.what());
        // Moves the next try half a second on; otherwise Update would try again in every frame.
        ScheduleSave();
    }
}

void Open(const std::filesystem::path& file) {
    Store& store = TheStore();
    auto loaded = store.file.emplace(file).Load();
    store.values = std::move(loaded.values);
    if (loaded.recovered) ScheduleSave();
}

void Update() {
    const std::optional<double> saveTime = TheStore().saveTime;
    if (saveTime && Time::RealNow() >= *saveTime) Save();
}

}  // namespace Preferences
