#pragma once

namespace velmora {

class Scene;
class UITerms;

// The title with the terms of use, hidden until the login wants it.
UITerms& AddTerms(Scene& scene);

}  // namespace velmora
