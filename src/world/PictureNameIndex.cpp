#include "world/PictureNameIndex.h"

#include "world/Game.h"
#include "world/LoadedGameObject.h"

const std::vector<LoadedGameObject*>& PictureNameIndex::Named(const Game& game,
                                                              const std::string& name)
{
    // The count names the lists of every world, so a list built for
    // another world, or before a change, is never taken for this one.
    if (!built_ || builtAt_ != Game::ObjectListChanges()) {
        byName_.clear();
        for (GameObject* object : game.GetAllObjects()) {
            if (auto* loaded = dynamic_cast<LoadedGameObject*>(object))
                byName_[loaded->picture_name].push_back(loaded);
        }
        builtAt_ = Game::ObjectListChanges();
        built_ = true;
    }
    const auto found = byName_.find(name);
    return found == byName_.end() ? none_ : found->second;
}
