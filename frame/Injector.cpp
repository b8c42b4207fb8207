/*
 * Keeps the bound objects in binding order, with an index from type to position. AddBinding fills
 * both, CommitBindings then runs each object's injection step, and InjectMembers resolves every
 * member through Get.
 */
#include "frame/Injector.h"

#include <stdexcept>

#include "platform/core/Log.h"

namespace Injection {

// The loop is explicit because std::vector promises no order for destroying its elements.
Injector::~Injector() {
    // Owned objects go in reverse binding order: later objects may refer to earlier ones.
    while (!_objects.empty()) _objects.pop_back();
}

void Injector::AddBinding(TypeKey key, void* object, InjectStep inject, std::shared_ptr<void> owned) {
    if (_index.contains(key.Type))
        throw std::invalid_argument("Injector contains instance of type '" + std::string(key.FullName) + "'.");
    // The size before the append is the new entry's position: 0 for the first, 1 for the second.
    _index.emplace(key.Type, _objects.size());
    _objects.push_back(Binding{key, object, std::move(inject), std::move(owned)});
}

void Injector::CommitBindings() {
    // Index walk: an injection step never adds bindings, but stay safe if one did.
    for (std::size_t i = 0; i < _objects.size(); ++i) {
        // The binding stays in place, so Get later returns its null without the "Can't find type"
        // message.
        if (_objects[i].Object == nullptr) {
            LogNullObject(Engine::ShortNameOf(_objects[i].Key.FullName));
            continue;
        }
        // A copy, because a binding added during the step could reallocate _objects and destroy
        // the function while it runs.
        InjectStep step = _objects[i].Inject;
        step(*this);
    }
}

void* Injector::Get(const TypeKey& type) const {
    auto found = _index.find(type.Type);
    if (found == _index.end()) {
        if (_absent.contains(type.Type)) return nullptr;
        Engine::Log::Info("Injecting:[WARNING]: Can't find type " + std::string(type.FullName) + ".");
        return nullptr;
    }
    return _objects[found->second].Object;
}

std::vector<std::string_view> Injector::BoundTypeNames() const {
    std::vector<std::string_view> names;
    names.reserve(_objects.size());
    for (const auto& binding : _objects) names.push_back(binding.Key.FullName);
    return names;
}

void Injector::InjectMembers(void* object, MemberLists members) {
    // A type that is not found still reaches Set, as null.
    for (const auto& field : *members.Fields) field.Set(object, Get(field.DeclaredType));
    for (const auto& property : *members.Properties) property.Set(object, Get(property.DeclaredType));
}

void Injector::LogNullObject(std::string_view shortName) {
    Engine::Log::Info("Injecting:" + std::string(shortName) + ". Can't InjectTo null object.");
}

Injector::Cache& Injector::MutableFieldsCache() {
    static Cache cache;
    return cache;
}

Injector::Cache& Injector::MutablePropertiesCache() {
    static Cache cache;
    return cache;
}

}  // namespace Injection
