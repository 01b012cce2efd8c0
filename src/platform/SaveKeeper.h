#pragma once

#include "platform/Device.h"

namespace brimvalo {

// Texts by name that outlast the run: a folder, or a browser's local storage.
class Shelf {
public:
    virtual ~Shelf() = default;

    // True also when it can't be told, since what may exist must not be written over.
    virtual bool Has(const std::string& name) = 0;
    virtual std::optional<std::string> Read(const std::string& name) = 0;
    // Whole or not at all.
    virtual bool Write(const std::string& name, const std::string& text) = 0;
    virtual bool Rename(const std::string& from, const std::string& to) = 0;
    // Why the last Write or Rename that failed did, in a few words; empty if the shelf can't tell.
    virtual std::string WhyFailed() { return {}; }
    // Tells the player.
    virtual void Report(const SaveTrouble& trouble) = 0;
};

// Keeps the save and its previous good copy on a shelf, and never writes over a save that it could not read.
class SaveKeeper : public Storage {
public:
    static constexpr const char* Current = "save.json";
    static constexpr const char* Previous = "save.previous.json";

    explicit SaveKeeper(Shelf& shelf) : shelf(shelf) {}

    void Load(const std::function<bool(std::string_view text)>& accept) override;
    void Save(std::string text) override;
    // What kept the last text given to `Save` off the shelf, if anything did.
    std::optional<SaveTrouble> Unsaved() const { return unsaved; }

private:
    // The new name, if it could be set aside.
    std::optional<std::string> SetAside(const std::string& name);

    Shelf& shelf;
    std::optional<std::string> lastGood;
    std::optional<std::string> unwritable; // Why not, once a damaged copy that couldn't be set aside is in the way.
    std::optional<SaveTrouble> unsaved;
};

} // namespace brimvalo
