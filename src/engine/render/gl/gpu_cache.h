#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>

/// Keeps the driver's copy of each mesh or texture up to date, for as long as the original lives.
template <class Source, class Copy>
class GpuCache {
public:
    const Copy& Get(const std::shared_ptr<Source>& source) {
        // A new source may stand at the address of one that has gone since the last sweep.
        const auto known = entries.find(source.get());
        if (known != entries.end() && known->second.source.expired()) entries.erase(known);

        Entry& entry = entries[source.get()];
        if (entry.revision != source->Revision()) {
            entry.copy.Upload(*source);
            entry.source = source;
            entry.revision = source->Revision();
        }
        return entry.copy;
    }

    /// The copy of a source that the driver made itself, which needs no upload until the source changes.
    Copy& Adopt(const std::shared_ptr<Source>& source) {
        entries.erase(source.get());
        Entry& entry = entries[source.get()];
        entry.source = source;
        entry.revision = source->Revision();
        return entry.copy;
    }

    void Sweep() {
        std::erase_if(entries, [](const auto& entry) { return entry.second.source.expired(); });
    }

private:
    struct Entry {
        std::weak_ptr<Source> source;
        std::optional<std::uint64_t> revision;
        Copy copy;
    };

    std::unordered_map<const Source*, Entry> entries;
};
