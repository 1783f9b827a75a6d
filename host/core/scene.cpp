/*
 * Builds a scene's object tree, takes it down again, and keeps the list of scenes by path. At a
 * load, release_survivors has to run before destroy, which disables and drops whatever the roots
 * still hold. Survivors leave with their whole subtree, and the caller becomes their owner.
 */
#include "host/core/scene.h"

#include <algorithm>

#include "host/core/component.h"
#include "host/core/engine.h"

namespace host {

Scene::~Scene() = default;

Object& Scene::add_object(std::string name) {
  roots_.push_back(std::make_shared<Object>(engine_, std::move(name), false));
  return *roots_.back();
}

Object& Scene::add_widget(std::string name, Rect rect) {
  roots_.push_back(std::make_shared<Object>(engine_, std::move(name), true, rect));
  return *roots_.back();
}

Object& Scene::add_widget(Object& parent, std::string name, Rect rect) {
  return parent.add_child(std::move(name), true, rect);
}

Object& Scene::add_object(Object& parent, std::string name) {
  return parent.add_child(std::move(name), false);
}

void Scene::collect_survivors(Object& object, std::vector<std::shared_ptr<Object>>& out) {
  auto& children = object.children_;
  for (auto it = children.begin(); it != children.end();) {
    // A survivor is not searched further: survivors nested below it stay attached to it.
    if ((*it)->survives_loads()) {
      (*it)->parent_ = nullptr;
      // Copied out before the erase, which drops the parent's owning pointer and could otherwise
      // destroy the object.
      out.push_back(*it);
      it = children.erase(it);
    } else {
      collect_survivors(**it, out);
      ++it;
    }
  }
}

std::vector<std::shared_ptr<Object>> Scene::release_survivors() {
  std::vector<std::shared_ptr<Object>> out;
  for (auto it = roots_.begin(); it != roots_.end();) {
    if ((*it)->survives_loads()) {
      out.push_back(*it);
      it = roots_.erase(it);
    } else {
      collect_survivors(**it, out);
      ++it;
    }
  }
  return out;
}

void Scene::destroy() {
  for (auto& root : roots_) {
    if (!root->active_self()) continue;
    root->walk([this](Object& o) {
      // Returning skips only this object; the walk still visits its children, which fail the same
      // test through their hidden parent.
      if (!o.active_in_hierarchy()) return;
      for (std::size_t i = 0; i < o.components().size(); ++i) {
        auto keep = o.components()[i];
        engine_.guard("on_disable", [&] { keep->on_disable(); });
      }
    });
  }
  // Dropped only after the hooks of all roots have run, so on_disable can still reach objects
  // elsewhere in the scene.
  roots_.clear();
}

void SceneRegistry::add(std::string path, SceneData data) {
  scenes_.emplace_back(std::move(path), std::move(data));
}

const SceneData* SceneRegistry::find(std::string_view path) const {
  for (const auto& [p, data] : scenes_) {
    // The first match wins when a path was added twice. The pointer leads into the vector, so a
    // later add may invalidate it.
    if (p == path) return &data;
  }
  return nullptr;
}

const std::string& SceneRegistry::first() const {
  if (scenes_.empty()) throw NotSupported("no scene is registered");
  return scenes_.front().first;
}

std::vector<std::string> SceneRegistry::paths() const {
  std::vector<std::string> out;
  for (const auto& entry : scenes_) out.push_back(entry.first);
  return out;
}

}  // namespace host
