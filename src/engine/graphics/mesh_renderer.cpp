#include "engine/graphics/mesh_renderer.h"

#include "engine/graphics/painter.h"
#include "engine/scene/object.h"

namespace zentrail {

void MeshRenderer::CopyTo(Object& target) const { CopyBasicsTo(target.Add<MeshRenderer>(mesh)).material = material; }

void MeshRenderer::Draw(Painter& painter, const Affine& to_screen) const { painter.DrawMesh(mesh, material, to_screen, color); }

}  // namespace zentrail
