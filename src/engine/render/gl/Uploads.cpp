/*
 * Copies meshes and textures into OpenGL objects on demand and keeps the copies in two maps keyed
 * by the original's address. A weak pointer in each entry tells whether that address still belongs
 * to the same original, and for textures a revision number tells whether the picture has changed
 * since. Get and Bind refill a stale copy before they return, and FreeUnused drops the entries
 * whose originals are gone.
 */
#include "engine/render/gl/Uploads.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace velmora {
namespace {

constexpr GLenum kMaxAnisotropy = 0x84fe;  // GL_TEXTURE_MAX_ANISOTROPY_EXT

bool hasExtension(const char* name) {
    return std::strstr(reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS)), name) != nullptr;
}

}  // namespace

// All slots share one index buffer, laid end to end. Slots of 6 and 3 indices are recorded as {0,
// 6} and {6, 3}; firstIndex counts indices, not bytes.
void GpuMesh::Upload(const Mesh& mesh, GLenum usage) {
    std::vector<std::uint32_t> all;
    slots.clear();
    for (const auto& slot : mesh.slots) {
        slots.push_back({all.size(), static_cast<GLsizei>(slot.size())});
        all.insert(all.end(), slot.begin(), slot.end());
    }
    Fill(GL_ELEMENT_ARRAY_BUFFER, indices, all, usage);
    Fill(GL_ARRAY_BUFFER, vertices, mesh.vertices, usage);
    // These UVs count only if there is one for each vertex. Otherwise the buffer keeps what it
    // held, so the flag must be asked before it is used.
    hasMetricUvs = mesh.metricUvs.size() == mesh.vertices.size();
    if (hasMetricUvs) Fill(GL_ARRAY_BUFFER, metricUvs, mesh.metricUvs, usage);
}

Uploads::Uploads(bool anisotropic) : anisotropic_(anisotropic && hasExtension("GL_EXT_texture_filter_anisotropic")) {}

// A copy whose original has expired is either new, or that of an earlier thing at the same address.
const GpuMesh& Uploads::Get(const MeshPtr& mesh) {
    MeshCopy& copy = meshes_[mesh.get()];
    if (copy.original.expired()) {
        copy.original = mesh;
        copy.mesh.Upload(*mesh, GL_STATIC_DRAW);
    }
    return copy.mesh;
}

void Uploads::Bind(TextureUnit unit, const TexturePtr& texture) {
    TextureCopy& copy = textures_[texture.get()];
    // Binding comes before the check because uploadToBound works on whatever texture is bound.
    BindTexture(unit, copy.name);
    if (copy.original.expired() || copy.revision != texture->Revision()) {
        copy.original = texture;
        copy.revision = texture->Revision();
        uploadToBound(*texture);
    }
}

void Uploads::FreeUnused() {
    const auto isOrphan = [](const auto& entry) { return entry.second.original.expired(); };
    // Erasing ends the references that Get gave out for these meshes. References to the other
    // entries stay good, as an unordered_map does not move its elements.
    std::erase_if(meshes_, isOrphan);
    std::erase_if(textures_, isOrphan);
}

void Uploads::uploadToBound(const Texture& texture) const {
    const Image& image = texture.GetImage();
    const auto [wrap, mipmaps, isCoverage] = texture.Options();
    // A copy's name may have been another texture's, so the channels are always set.
    const std::array<GLint, 4> channels = isCoverage ? std::array<GLint, 4>{GL_ONE, GL_ONE, GL_ONE, GL_RED}
                                                     : std::array<GLint, 4>{GL_RED, GL_GREEN, GL_BLUE, GL_ALPHA};
    const std::array<GLenum, 4> swizzles{GL_TEXTURE_SWIZZLE_R, GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B,
                                         GL_TEXTURE_SWIZZLE_A};
    for (std::size_t i = 0; i < channels.size(); ++i) glTexParameteri(GL_TEXTURE_2D, swizzles[i], channels[i]);
    // Coverage stores one byte a pixel, the alpha, in the red channel. The swizzle above turns it
    // back into white with that alpha: a stored 255 reads as (1, 1, 1, 1), a 0 as (1, 1, 1, 0).
    if (isCoverage) {
        std::vector<std::uint8_t> alpha(static_cast<std::size_t>(image.Width()) * image.Height());
        for (std::size_t i = 0; i < alpha.size(); ++i) alpha[i] = image.Data()[i].a;
        // The rows are packed without padding. With GL's default alignment of 4, a picture 5 wide
        // would be read as 8 bytes a row and come out slanted. The default is put back afterwards.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, image.Width(), image.Height(), 0, GL_RED, GL_UNSIGNED_BYTE, alpha.data());
        glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    } else {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.Width(), image.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     image.Data());
    }
    SetSampling(mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR,
                wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    if (mipmaps && !image.IsEmpty()) {
        glGenerateMipmap(GL_TEXTURE_2D);
        if (anisotropic_) glTexParameterf(GL_TEXTURE_2D, kMaxAnisotropy, 8);
    }
    // The pixels may go now, since glTexImage2D has copied them by the time it returns.
    texture.LetPixelsGo();
}

}  // namespace velmora
