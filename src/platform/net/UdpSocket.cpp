/*
 * Fixes the socket type to datagrams, which the base class then uses.
 */
#include "platform/net/UdpSocket.h"

#include <sys/socket.h>

namespace platform::net {

UdpSocket::UdpSocket() : Socket(SOCK_DGRAM) {}

}  // namespace platform::net
