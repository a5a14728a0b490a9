# Sourced: starts a throwaway PostgreSQL server of our own (loopback only, a
# random password) and removes it when the calling script ends. Leaves the
# data-link file of its "postgres" database in $pg_dir/postgresql.udl.
# KESTRA_PG_PORTA chooses the port (default 55432).
pg_bin=$(ls -d /usr/lib/postgresql/*/bin | sort -V | tail -n 1)
pg_dir=$(mktemp -d /tmp/kestra-pg.XXXXXX)
pg_porta=${KESTRA_PG_PORTA:-55432}
pg_senha="kestra-$RANDOM$RANDOM"
como_pg=()
if [ "$(id -u)" -eq 0 ]; then
    # PostgreSQL refuses to run as root.
    chown postgres: "$pg_dir"
    como_pg=(runuser -u postgres --)
fi
parar_pg() {
    "${como_pg[@]}" "$pg_bin/pg_ctl" -D "$pg_dir/dados" -m immediate stop >/dev/null 2>&1 || true
    rm -rf "$pg_dir"
}
trap parar_pg EXIT

echo "$pg_senha" > "$pg_dir/senha"
chmod 644 "$pg_dir/senha"
"${como_pg[@]}" "$pg_bin/initdb" -D "$pg_dir/dados" -U kestra --pwfile="$pg_dir/senha" \
    --auth=scram-sha-256 -E UTF8 --locale=C.UTF-8 >/dev/null
"${como_pg[@]}" "$pg_bin/pg_ctl" -D "$pg_dir/dados" -l "$pg_dir/servidor.log" -w \
    -o "-p $pg_porta -k $pg_dir -c listen_addresses=127.0.0.1 -c fsync=off" start >/dev/null
printf '[oledb]\r\nProvider=PostgreSQL;Password=%s;User ID=kestra;Initial Catalog=postgres;Data Source=127.0.0.1:%s\r\n' \
    "$pg_senha" "$pg_porta" > "$pg_dir/postgresql.udl"
