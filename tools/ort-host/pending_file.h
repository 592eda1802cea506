// An output written beside its final name and moved there only on success,
// so OUT is either untouched or complete. Until commit(), destroying the
// object removes the temporary file.
#pragma once

#include <string>
#include <vector>

class PendingFile {
public:
    // Refuses, before anything is written: an existing `target` unless
    // `overwrite`; a target that exists and is not a regular file (a device
    // or a FIFO would be replaced by a file); a target that is the same
    // file as one of `inputs`.
    PendingFile(const std::string& target, bool overwrite, const std::vector<std::string>& inputs = {});
    ~PendingFile();
    PendingFile(const PendingFile&) = delete;
    PendingFile& operator=(const PendingFile&) = delete;

    int descriptor() const { return fd_; }
    // The temporary file's name, for a writer that opens the file itself.
    const std::string& temporaryPath() const { return temporary_; }
    void writeAll(const void* data, std::size_t size);

    // Closes the temporary file and moves it to the target.
    void commit();

private:
    std::string target_;
    std::string temporary_;
    bool overwrite_;
    int fd_ = -1;
    bool committed_ = false;
};
