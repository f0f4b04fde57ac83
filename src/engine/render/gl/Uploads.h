#pragma once

#include <GLES3/gl3.h>

#include <map>
#include <memory>

#include "engine/render/DrawList.h"

// The device's copies of meshes and textures. Each is made when it is first bound and goes when its source has gone.
class Uploads {
public:
    Uploads();

    void Bind(const MeshPtr& mesh);
    // A null texture is white.
    void Bind(const TexturePtr& texture);

    // The triangles of a list: its vertices, and the indices of its batches one after another.
    void Stream(const DrawList& list);
    void BindStream() const { glBindVertexArray(_stream.array); }

    void DropUnused();

private:
    struct Buffers {
        Buffers();
        Buffers(const Buffers&) = delete;
        ~Buffers();

        GLuint array = 0, vertices = 0, indices = 0;
    };
    struct Image {
        Image() { glGenTextures(1, &id); }
        Image(const Image&) = delete;
        ~Image() { glDeleteTextures(1, &id); }

        GLuint id = 0;
    };

    std::map<std::weak_ptr<const Mesh>, Buffers, std::owner_less<>> _meshes;
    std::map<std::weak_ptr<Texture>, Image, std::owner_less<>> _textures;
    Buffers _stream;
    TexturePtr _white;
};
