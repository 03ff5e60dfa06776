/*
 * Looks services up in the registry by type for the typed accessors of ControllerOf. The throwing
 * lookup builds on the one that returns null.
 */
#include "framework/services/DataController.h"

#include <stdexcept>

#include "framework/services/ServiceRegistry.h"
#include "framework/util/Loggable.h"

namespace Quillbyte {

DataService* DataController::FindService(std::type_index type) {
    return ServiceRegistry::Get().Find(type);
}

DataService& DataController::RequireService(std::type_index type) {
    if (DataService* service = FindService(type)) return *service;
    throw std::out_of_range(FullTypeName(type) + " is not registered in the DataServices scene");
}

}  // namespace Quillbyte
