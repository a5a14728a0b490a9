#!/usr/bin/env python3
"""Stands in for a network label printer: listens on 127.0.0.1:PORT and
appends every byte each connection sends to FILE, one connection after the
other, until it is killed."""
import socket
import sys


def main() -> None:
    porta, arquivo = int(sys.argv[1]), sys.argv[2]
    with socket.create_server(("127.0.0.1", porta)) as servidor, open(arquivo, "ab", buffering=0) as saida:
        while True:
            conexao, _ = servidor.accept()
            with conexao:
                while dados := conexao.recv(65536):
                    saida.write(dados)


if __name__ == "__main__":
    main()
