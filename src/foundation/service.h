#pragma once

#include "engine/scene/object.h"

namespace zentrail {

/// Makes `self` the one instance of a service that outlives scene loads. A later copy is destroyed and gets false.
template <class Service>
bool KeepFirst(Ref<Service>& instance, Service& self) {
    if (instance && instance != &self) {
        self.object().Destroy();
        return false;
    }
    instance = self;
    self.object().KeepAcrossScenes();
    return true;
}

}  // namespace zentrail
