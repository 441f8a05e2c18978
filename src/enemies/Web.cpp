/*
 * Builds a loaded object that has no behaviour of its own.
 */
#include "enemies/Web.h"

Web::Web(File& file, const std::string& key) : LoadedGameObject(file, key, false) {}
