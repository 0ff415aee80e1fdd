#pragma once
// The platform's exceptions. Operations that read outside input (files, packages, pictures,
// resources) raise one of these with a message that names the source and the problem; the
// engine lets them propagate out of the operation that started the load.

#include <stdexcept>
#include <string>

namespace zp {

class Exception : public std::runtime_error {
public:
    explicit Exception(const std::string& message)
        : std::runtime_error(message)
    {
    }
    std::string Message() const { return what(); }
};

// A text that is not a number, a date or another expected value.
class EConvertError : public Exception {
    using Exception::Exception;
};
// A stream could not be read or written as asked.
class EStreamError : public Exception {
    using Exception::Exception;
};
class EReadError : public EStreamError {
    using EStreamError::EStreamError;
};
class EWriteError : public EStreamError {
    using EStreamError::EStreamError;
};
// A file could not be opened or created.
class EFOpenError : public EStreamError {
    using EStreamError::EStreamError;
};
class EFCreateError : public EStreamError {
    using EStreamError::EStreamError;
};
// A picture (BMP, PNG) is damaged or not a picture; also "Bitmap image is not valid".
class EInvalidGraphic : public Exception {
    using Exception::Exception;
};
class EOutOfResources : public Exception {
    using Exception::Exception;
};
class EInvalidCast : public Exception {
    using Exception::Exception;
};
class EInvalidOperation : public Exception {
    using Exception::Exception;
};
class EListError : public Exception {
    using Exception::Exception;
};
class EDatabaseError : public Exception {
    using Exception::Exception;
};

} // namespace zp
