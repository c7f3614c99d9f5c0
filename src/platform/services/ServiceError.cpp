/*
 * Sorts a stored failure by throwing it again and letting the catch clauses match its type; an
 * empty pointer is answered first, because rethrowing one is undefined behaviour.
 */
#include "platform/services/ServiceError.h"

namespace Platform {

bool ServiceError::Is(const std::exception_ptr& failure, ServiceErrorCode code) {
    if (!failure) {
        return false;
    }
    try {
        std::rethrow_exception(failure);
    } catch (const ServiceError& error) {
        return error.Code() == code;
    } catch (...) {
        return false;
    }
}

std::string MessageOf(const std::exception_ptr& failure) {
    if (!failure) {
        return {};
    }
    try {
        // A ServiceError is also a std::exception, so its message comes out here too.
        std::rethrow_exception(failure);
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "Unknown failure";
    }
}

} // namespace Platform
