#pragma once

#include "platform/SaveKeeper.h"
#include "platform/desktop/FolderLock.h"

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>

namespace brimvalo {

// The saved game in a folder, written by a thread of its own so that no frame waits for the disk. One running game
// holds a folder: a second one on it, or one on a folder that can't be held or whose save it may not read, neither
// reads nor writes there, and should not run.
class SaveFolder : public Storage, private Shelf {
public:
    explicit SaveFolder(std::filesystem::path folder);
    ~SaveFolder() override { Flush(); }

    // In the user's data folder.
    static std::filesystem::path DefaultPlace();

    // Set if another running game holds the folder, it can't be held, or the save in it can't be read.
    const std::optional<std::string>& Trouble() const { return trouble; }

    void Load(const std::function<bool(std::string_view text)>& accept) override;
    void Save(std::string text) override;
    std::vector<SaveTrouble> TakeTroubles() override;
    // Returns when the last text is on disk, or with what kept it off.
    std::optional<SaveTrouble> Flush();

private:
    bool Has(const std::string& name) override;
    std::optional<std::string> Read(const std::string& name) override;
    bool Write(const std::string& name, const std::string& text) override;
    bool Rename(const std::string& from, const std::string& to) override;
    std::string WhyFailed() override { return whyFailed; }
    void Report(const SaveTrouble& trouble) override;

    std::optional<std::string> FindTrouble() const;
    void WriteUntil(const std::stop_token& stop);

    const std::filesystem::path folder;
    const FolderLock folderLock;
    const std::optional<std::string> trouble;
    std::string whyFailed;
    SaveKeeper keeper{*this};

    std::mutex mutex;
    std::condition_variable_any changed;
    std::optional<std::string> waiting; // Only the newest text matters.
    std::vector<SaveTrouble> troubles;
    bool writing = false;
    std::jthread writer;
};

} // namespace brimvalo
