// The translations are this library's resources alone; a static library needs one source of its
// own to be made at all.
namespace quillane {
extern const int kTranslationsLibrary = 0;
}  // namespace quillane
