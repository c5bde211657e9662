-- Grammar drills: answers counted by the server, guests included; course homework and each
-- student's progress on it.
--
--   1. user_stat_mini_gramer belongs to the auth user (guests keep their drill cells too); a
--      cell is changed only by mg_cevap_kaydet, which adds one answer in one statement and
--      returns the cell as it now stands, so an answer never overwrites another one and a
--      drill whose read failed cannot wipe what was stored. The same call adds the answer to
--      the member's daily activity under "mg_" and the drill's module.
--   2. hausaufgabe: a teacher's task for a course; read by the course's teacher and members.
--      hausaufgabe_abgabe: a student's progress on it, written only through
--      hausaufgabe_fortschritt_yaz and hausaufgabe_erledigt_yap by an active member of the
--      course; status, count and the time it was done never go back.

-- 1. Drill cells --------------------------------------------------------------------------------

alter table public.user_stat_mini_gramer drop constraint if exists user_stat_mini_gramer_user_id_fkey;
alter table public.user_stat_mini_gramer
  add constraint user_stat_mini_gramer_user_id_fkey foreign key (user_id) references auth.users (id) on delete cascade;

-- A guest reads their own cells like a member.
drop policy if exists kendi_okuma on public.user_stat_mini_gramer;
create policy kendi_okuma on public.user_stat_mini_gramer for select to authenticated
  using (user_id = (select auth.uid()));

-- The module keys of the thirteen drills.
create or replace function ic.mg_modul_gecerli(p_modul text) returns boolean
language sql immutable set search_path = pg_catalog as $$
  select p_modul in ('fiil', 'fiil_pt', 'sifat', 'cogul', 'fiilcek', 'seinsifat', 'derece', 'akkus', 'modal',
                     'artikel', 'possesiv', 'dativ', 'genitiv')
$$;
revoke all on function ic.mg_modul_gecerli(text) from public, anon, authenticated;

-- One answer in the cell p_anahtar of module p_modul, for the caller (a guest too). The make-up
-- point is the server's to give: a right answer in a cell that was asked before and stands below
-- 100 % earns one. The row is locked while the answer is added, so answers given together are
-- counted one after the other. p_guncelleme is the device's local time as the drill shows it.
-- Returns the cell after the answer and the make-up point it earned (0 or 1).
create or replace function public.mg_cevap_kaydet(p_modul text, p_anahtar text, p_dogru boolean,
                                                  p_guncelleme text default null)
returns table (soru_toplam integer, soru_dogru integer, soru_yanlis integer, bonus_toplam integer,
               bonus integer)
language plpgsql security definer set search_path = pg_catalog, public as $$
#variable_conflict use_column
declare
  v_uid uuid := ic.kullanici_kimligi();
  v_dogru integer := case when coalesce(p_dogru, false) then 1 else 0 end;
  v_eski user_stat_mini_gramer%rowtype;
  v_bonus integer := 0;
begin
  if p_modul is null or not ic.mg_modul_gecerli(p_modul) then
    raise exception 'p_modul: "%" is not a drill module', p_modul using errcode = '22023';
  end if;
  if p_anahtar is null or length(p_anahtar) not between 1 and 128 then
    raise exception 'p_anahtar: 1 to 128 characters' using errcode = '22023';
  end if;
  insert into user_stat_mini_gramer (user_id, modul, anahtar) values (v_uid, p_modul, p_anahtar)
  on conflict (user_id, modul, anahtar) do nothing;
  select * into v_eski from user_stat_mini_gramer m
   where m.user_id = v_uid and m.modul = p_modul and m.anahtar = p_anahtar
   for update;
  if v_dogru = 1 and v_eski.soru_toplam > 0
     and (v_eski.soru_dogru + v_eski.bonus_toplam) < v_eski.soru_toplam then
    v_bonus := 1;
  end if;
  return query
  update user_stat_mini_gramer as m
     set soru_toplam = m.soru_toplam + 1,
         soru_dogru = m.soru_dogru + v_dogru,
         soru_yanlis = m.soru_yanlis + 1 - v_dogru,
         bonus_toplam = m.bonus_toplam + v_bonus,
         guncelleme = coalesce(left(p_guncelleme, 64), m.guncelleme)
   where m.user_id = v_uid and m.modul = p_modul and m.anahtar = p_anahtar
  returning m.soru_toplam, m.soru_dogru, m.soru_yanlis, m.bonus_toplam, v_bonus;
  -- A member's answer also counts for the day (guests keep no daily activity).
  if not ic.misafir_mi() then
    perform public.update_daily_stats(case when v_dogru = 1 then 10 else 0 end, 'mg_' || p_modul, null, null);
  end if;
end
$$;
revoke all on function public.mg_cevap_kaydet(text, text, boolean, text) from public, anon, authenticated;
grant execute on function public.mg_cevap_kaydet(text, text, boolean, text) to authenticated;

-- 2. Homework -----------------------------------------------------------------------------------

create table public.hausaufgabe (
  id uuid primary key default gen_random_uuid(),
  kurs_id uuid not null references public.kurs (id) on delete cascade,
  lehrer_id uuid references public.kullanicilar (id) on delete set null,
  titel text not null default '' check (length(titel) <= 200),
  -- the exercise's route and its parameters, as the learning path's steps give them
  adim_tipi text not null check (length(adim_tipi) between 1 and 64),
  parametre jsonb,
  -- "kriter": the drill's own goal per cell; "toplam": hedef_soru answers
  mod text not null default 'kriter' check (mod in ('kriter', 'toplam')),
  hedef_soru integer check (hedef_soru between 1 and 10000),
  faellig_am timestamptz,
  is_active boolean not null default true,
  created_at timestamptz not null default now()
);
create index hausaufgabe_kurs_idx on public.hausaufgabe (kurs_id) where is_active;

create table public.hausaufgabe_abgabe (
  hausaufgabe_id uuid not null references public.hausaufgabe (id) on delete cascade,
  schueler_id uuid not null references auth.users (id) on delete cascade,
  status text not null default 'offen' check (status in ('offen', 'erledigt')),
  fragen_geloest integer not null default 0 check (fragen_geloest between 0 and 10000),
  erledigt_am timestamptz,
  updated_at timestamptz not null default now(),
  primary key (hausaufgabe_id, schueler_id)
);
create index hausaufgabe_abgabe_schueler_idx on public.hausaufgabe_abgabe (schueler_id);

alter table public.hausaufgabe enable row level security;
alter table public.hausaufgabe_abgabe enable row level security;
revoke all on public.hausaufgabe, public.hausaufgabe_abgabe from public, anon, authenticated;

-- An active member of the homework's course (runs as the owner: it reads the course's members).
create or replace function ic.hausaufgabe_uyesi_mi(p_hausaufgabe_id uuid) returns boolean
language sql stable security definer set search_path = pg_catalog, public as $$
  select exists (select 1 from hausaufgabe h
                   join kurs_enrollment e on e.kurs_id = h.kurs_id
                  where h.id = p_hausaufgabe_id and h.is_active and e.is_active
                    and e.schueler_id = auth.uid())
$$;
revoke all on function ic.hausaufgabe_uyesi_mi(uuid) from public, anon, authenticated;
grant execute on function ic.hausaufgabe_uyesi_mi(uuid) to authenticated;

-- The course's teacher (runs as the owner: it reads the course).
create or replace function ic.hausaufgabe_ogretmeni_mi(p_hausaufgabe_id uuid) returns boolean
language sql stable security definer set search_path = pg_catalog, public as $$
  select exists (select 1 from hausaufgabe h join kurs k on k.id = h.kurs_id
                  where h.id = p_hausaufgabe_id and k.lehrer_id = auth.uid())
$$;
revoke all on function ic.hausaufgabe_ogretmeni_mi(uuid) from public, anon, authenticated;
grant execute on function ic.hausaufgabe_ogretmeni_mi(uuid) to authenticated;

create policy uye_okuma on public.hausaufgabe for select to authenticated
  using ((select ic.hausaufgabe_uyesi_mi(id)) or (select ic.hausaufgabe_ogretmeni_mi(id)));
grant select on public.hausaufgabe to authenticated;

create policy kendi_okuma on public.hausaufgabe_abgabe for select to authenticated
  using (schueler_id = (select auth.uid()) or (select ic.hausaufgabe_ogretmeni_mi(hausaufgabe_id)));
grant select on public.hausaufgabe_abgabe to authenticated;

-- Whatever writes it, a student's progress never goes back: done stays done with its first
-- time, the count never decreases.
create or replace function ic.hausaufgabe_abgabe_ileri() returns trigger
language plpgsql set search_path = pg_catalog as $$
begin
  if tg_op = 'UPDATE' then
    if old.status = 'erledigt' then
      new.status := 'erledigt';
    end if;
    new.fragen_geloest := greatest(old.fragen_geloest, new.fragen_geloest);
    new.erledigt_am := coalesce(old.erledigt_am, new.erledigt_am);
  end if;
  if new.status = 'erledigt' and new.erledigt_am is null then
    new.erledigt_am := now();
  end if;
  new.updated_at := now();
  return new;
end
$$;
revoke all on function ic.hausaufgabe_abgabe_ileri() from public, anon, authenticated;
create trigger hausaufgabe_abgabe_ileri
  before insert or update on public.hausaufgabe_abgabe
  for each row execute function ic.hausaufgabe_abgabe_ileri();

-- Refuses a homework the caller is not an active member of the course of.
create or replace function ic.hausaufgabe_uyesi_sart(p_hausaufgabe_id uuid) returns uuid
language plpgsql stable set search_path = pg_catalog, public as $$
declare
  v_uid uuid := ic.kullanici_kimligi();
begin
  if p_hausaufgabe_id is null or not ic.hausaufgabe_uyesi_mi(p_hausaufgabe_id) then
    raise exception 'no_access: not a homework of a course of yours' using errcode = '42501';
  end if;
  return v_uid;
end
$$;
revoke all on function ic.hausaufgabe_uyesi_sart(uuid) from public, anon, authenticated;

-- The caller's open progress on a homework: the count, raised to p_fragen_geloest (0..10000).
create or replace function public.hausaufgabe_fortschritt_yaz(p_hausaufgabe_id uuid, p_fragen_geloest integer)
returns void
language plpgsql security definer set search_path = pg_catalog, public as $$
declare
  v_uid uuid := ic.hausaufgabe_uyesi_sart(p_hausaufgabe_id);
  v_sayi integer := least(greatest(coalesce(p_fragen_geloest, 0), 0), 10000);
begin
  insert into hausaufgabe_abgabe as a (hausaufgabe_id, schueler_id, fragen_geloest)
  values (p_hausaufgabe_id, v_uid, v_sayi)
  on conflict (hausaufgabe_id, schueler_id) do update
    set fragen_geloest = greatest(a.fragen_geloest, excluded.fragen_geloest);
end
$$;
revoke all on function public.hausaufgabe_fortschritt_yaz(uuid, integer) from public, anon, authenticated;
grant execute on function public.hausaufgabe_fortschritt_yaz(uuid, integer) to authenticated;

-- Marks the caller's homework done with the count raised to p_fragen_geloest.
create or replace function public.hausaufgabe_erledigt_yap(p_hausaufgabe_id uuid, p_fragen_geloest integer)
returns void
language plpgsql security definer set search_path = pg_catalog, public as $$
declare
  v_uid uuid := ic.hausaufgabe_uyesi_sart(p_hausaufgabe_id);
  v_sayi integer := least(greatest(coalesce(p_fragen_geloest, 0), 0), 10000);
begin
  insert into hausaufgabe_abgabe as a (hausaufgabe_id, schueler_id, status, fragen_geloest)
  values (p_hausaufgabe_id, v_uid, 'erledigt', v_sayi)
  on conflict (hausaufgabe_id, schueler_id) do update
    set status = 'erledigt',
        fragen_geloest = greatest(a.fragen_geloest, excluded.fragen_geloest);
end
$$;
revoke all on function public.hausaufgabe_erledigt_yap(uuid, integer) from public, anon, authenticated;
grant execute on function public.hausaufgabe_erledigt_yap(uuid, integer) to authenticated;
