#pragma once
// A scene: the objects one load of a path builds. Scene data is a function that fills a Scene
// top to bottom; the engine then runs the creation and start steps of what it built.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/core/geometry.h"
#include "host/core/object.h"

namespace host {

class Engine;

class Scene {
 public:
  Scene(Engine& engine, std::string path) : engine_(engine), path_(std::move(path)) {}
  ~Scene();

  const std::string& path() const { return path_; }
  Engine& engine() const { return engine_; }

  Object& add_object(std::string name);                             // a plain root object
  Object& add_widget(std::string name, Rect rect);                  // a root widget
  Object& add_widget(Object& parent, std::string name, Rect rect);  // a child widget
  Object& add_object(Object& parent, std::string name);             // a plain child

  const std::vector<std::shared_ptr<Object>>& roots() const { return roots_; }
  // Takes out the roots that survive loads; the engine keeps them.
  std::vector<std::shared_ptr<Object>> release_survivors();
  void destroy();  // on_disable for every active component, then drops the objects

 private:
  static void collect_survivors(Object& object, std::vector<std::shared_ptr<Object>>& out);
  Engine& engine_;
  std::string path_;
  std::vector<std::shared_ptr<Object>> roots_;
};

using SceneData = std::function<void(Scene&)>;

// The scenes of the build, by path, in build order (the first one is where the game starts).
class SceneRegistry {
 public:
  void add(std::string path, SceneData data);
  const SceneData* find(std::string_view path) const;
  const std::string& first() const;  // NotSupported when empty
  std::vector<std::string> paths() const;

 private:
  std::vector<std::pair<std::string, SceneData>> scenes_;
};

}  // namespace host
