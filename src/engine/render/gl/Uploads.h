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
    struct Buffer {
        Buffer() { glGenBuffers(1, &id); }
        Buffer(const Buffer&) = delete;
        ~Buffer() { glDeleteBuffers(1, &id); }

        template <class T>
        void Fill(GLenum target, const std::vector<T>& data, GLenum usage);

        GLuint id = 0;
        size_t room = 0;  // in bytes
    };
    // Bound when it is made.
    struct Vertices {
        Vertices();
        Vertices(const Vertices&) = delete;
        ~Vertices() { glDeleteVertexArrays(1, &array); }

        GLuint array = 0;
        Buffer buffer;
    };
    struct Image {
        Image() { glGenTextures(1, &id); }
        Image(const Image&) = delete;
        ~Image() { glDeleteTextures(1, &id); }

        GLuint id = 0;
    };

    template <class Source, class Copy>
    using CopiesOf = std::map<std::weak_ptr<Source>, Copy, std::owner_less<>>;

    std::unique_ptr<Vertices> RoomFor(const Mesh& mesh);

    CopiesOf<const Mesh, std::unique_ptr<Vertices>> _meshes;
    CopiesOf<const std::vector<uint32_t>, Buffer> _indices;
    CopiesOf<Texture, Image> _textures;
    // Those of the meshes that went last. A skinned figure is a new mesh of the same size in every frame, and
    // buffers made anew that often leave the heap in shreds.
    std::vector<std::unique_ptr<Vertices>> _spares;
    Vertices _stream;
    Buffer _streamIndices;
    TexturePtr _white;
};
